#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/drawing/sprite.h"

namespace TheTolvenzaCompany::English::UI {

// Leads from the intro to the home map. The opening and the title play while the start-up checks run; on the
// first run the opening waits for the permission notice.
class TitleScene final : public engine::Component {
 public:
  static constexpr float OpeningDelay = 7;
  static constexpr float VoiceDelay = 2.2f;

  void Opening();
  void Skip();
  void OpeningEndSound();
  void ShowPermissionNotice();

  engine::Ref<engine::Object> titleTrans;
  // By `Utils::GetSystemLanguageIndex`.
  std::vector<engine::Sprite> titles;
  // Shown when the opening is over.
  engine::Ref<engine::Object> titleObj;
  engine::Ref<engine::Object> openingObj;
  engine::Ref<engine::Object> btnCanvasObj;
  engine::Ref<engine::AudioSource> openingAudioSource;

 private:
  void Awake() override;
  void Start() override { StartRoutine(CorStart()); }
  engine::Routine CorStart();
  engine::Routine CorOpeningEndCheck();
  engine::Routine CorOpening();
  engine::Routine MoveScene();

  bool _versionFetched = false;
};

// Passes the opening animation's end event on.
class SplashAnimCtrl final : public engine::Component {
 public:
  void OpeningEndSound();
};

}  // namespace TheTolvenzaCompany::English::UI
