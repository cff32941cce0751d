#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/component.h"

namespace TheTolvenzaCompany::English::UI {

// One lesson on the map. Its object is named by the lesson's number.
class MainButton : public engine::Component {
 public:
  virtual void Init(int id) { Id = id; }
  // Shows stars at rest. `haveDiff` says that more are about to arrive.
  virtual void SetStar(int /*cnt*/, bool /*haveDiff*/) {}
  virtual void StartLesson();
  virtual void StartDownload() {}
  virtual void SetDownloadStatus();
  virtual void UnlockBtn(bool /*enable*/) {}
  virtual void DoUnlockAnim() {}
  // Brings in the stars just earned, and then unlocks the next lesson or gives the map back to the child.
  virtual void DoStartAnim(int /*cnt*/) {}
  virtual bool CheckAvailable();
  virtual void ActiveBalloon(bool /*active*/) {}
  virtual void Jump() {}

  // The locked face and the open one.
  std::array<engine::Ref<engine::SpriteRenderer>, 2> icons;
  bool activeBalloon = false;
  bool IsDownloaded = false;
  int Id = 0;
  int StarCnt = 0;

 protected:
  static constexpr float StarAnimDelay = 0.5f;
  static constexpr float ConfettiDelay = 2;

  MainButton() = default;
  void Awake() override;
  void ReadDownloadStatus();
  static int LessonProgress();
  static void PlayUiSound(const std::string& name);
  static void ReleaseMap();

 private:
  std::string DownloadKey() const;
};

}  // namespace TheTolvenzaCompany::English::UI
