/*
 * Gives each permission popup a key: the two final classes pass the constant that their template
 * is also registered under, and the base sends it to the listener when the button is pressed.
 */
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/routines/task.h"
#include "engine/widgets/image.h"
#include "foundation/popups/popup.h"
#include "foundation/services/common_constant.h"

// Explains a permission before the system asks for it, and tells its opener when the parent agrees.
class PermissionPopup : public TheTolvenzaCompany::English::UI::Popup {
 public:
  void OnButtonAction() override;
  bool StaysUnderOthers() const override { return true; }

 protected:
  explicit PermissionPopup(std::string key) : _key(std::move(key)) {}

 private:
  void Awake() override;

  // Set once by the subclass; tells a listener that serves both popups which permission was agreed
  // to.
  std::string _key;
};

class PopupMicPermsiion final : public PermissionPopup {
 public:
  PopupMicPermsiion() : PermissionPopup(CommonConstant::PopupPermissionMic) {}
  void Init() override;

 private:
  engine::Task<> LoadTextImage(engine::Ref<engine::Image> image);
};

class PopupVoiceRecognizePopup final : public PermissionPopup {
 public:
  PopupVoiceRecognizePopup() : PermissionPopup(CommonConstant::PopupPermissionVoiceRecongize) {}
};
