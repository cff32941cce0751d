#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/objects/component.h"
#include "engine/routines/task.h"
#include "lessons/data/base_activity_data.h"
#include "lessons/data/lesson_data.h"

// Plays the free games as an endless list. Each visit to the map brings a fresh one.
class FreeContentsCtrl final : public engine::Component {
 public:
  static constexpr auto Key = "lesson_free";
  static inline engine::Ref<FreeContentsCtrl> Instance;

  static bool IsPlaying() { return Instance && Instance->playingFree; }

  // Downloads every game and starts a random one.
  engine::Task<> StartFreeContents();
  // `btnClicked` is false when the game has ended by itself.
  void GoToNext(bool dir, bool btnClicked);
  engine::Task<> CheckAndStartActivity(bool checkAd);
  void StartActivity(std::shared_ptr<BaseActivityData> activity, bool checkAd);
  void IncreaseAdsCount() { ++_adsCnt; }
  bool CheckAdsCount() const { return _adsCnt > 2; }

  bool playingFree = false;

 private:
  void Awake() override;
  bool CountFinishedGame();
  engine::Task<bool> Download(std::vector<std::shared_ptr<BaseActivityData>> games);

  std::shared_ptr<LessonData> _data;
  int _idx = 0;
  int _adsCnt = 0;
};
