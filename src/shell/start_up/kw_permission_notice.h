#pragma once

#include "engine/widgets/button.h"

namespace Kestrowind::Util {

// Lists, once and in Korea only, the permissions that the app needs and those it may use.
class KWPermissionNotice final : public engine::Component {
 public:
  static constexpr auto TemplatePath = "PermissionNotice/Prefabs/PermissionCanvas";
  static constexpr auto ShownKey = "permissionNotice";

  // Stores that the notice is dealt with, and starts the title's opening.
  static void MarkShownAndGoOn();

  void OnClickConfirm();
  // Puts a picture into the list for each bit of the mask, and lengthens the list and the contents for them.
  void SettingPermission(const engine::Ref<engine::Object>& list, unsigned mask);

  engine::Ref<engine::Object> contents;
  engine::Ref<engine::Object> requiredList;
  engine::Ref<engine::Object> optionalList;
  engine::Ref<engine::Object> noticeImage;
  engine::Ref<engine::Object> noticeText;
  engine::Ref<engine::Button> button;

 private:
  void Awake() override;
  void Show(unsigned nRequire, unsigned nOptional);
  void Close();
};

}  // namespace Kestrowind::Util
