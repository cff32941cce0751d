#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/objects/component.h"
#include "engine/routines/routine.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::UI::EventPopup {
class EventPopupInfo;
}

// Starts the home scene and owns its touch lock.
class MainManager final : public engine::Component {
 public:
  static inline engine::Ref<MainManager> Instance;

  // Sets the map up again without leaving the scene.
  engine::Routine SyncMain();
  // Lets go of the lesson or the free games that were just played.
  void ClearData();
  void StartActivity(std::shared_ptr<BaseActivityData> data);

  void ShowEventPopup() { StartRoutine(CorShowEventPopup()); }
  static void PatcherEvent(const TheTolvenzaCompany::UI::EventPopup::EventPopupInfo& info,
                           const std::string& buttonType);
  static void PatcherEventOk(const TheTolvenzaCompany::UI::EventPopup::EventPopupInfo& info,
                             const std::string& jumpType);
  static void CreateAlertEventPopup(std::string title, std::string msg, std::optional<std::string> okText,
                                    std::optional<std::string> cancleText, engine::Action ok, engine::Action cancle);
  static void DetectAppInstalled(const std::string& bindUri);
  static void OnEventPoupClickCustom() {}

  // True while the map must not react to taps.
  bool touchBan = false;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  engine::Routine CorStart();
  engine::Routine CorSetUpMap();
  engine::Routine CorShowEventPopup();

  static inline bool _shownEventPopup = false;
};
