/*
 * Stores an activity in a navigator and opens the scene that suits it. The learning path and the
 * library differ in the screen type they pass to OpenScene, 0 or 1.
 */
#include "lessons/navigation/navigators.h"

#include "activities/video/song_video_info.h"
#include "engine/core/log.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"

namespace _1_Activity::Framework::Common {

using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;

void IActivityNavigator::StartActivity(std::shared_ptr<BaseActivityData> data) {
  if (!data) return;
  // The data is stored before the move because OpenScene reads its key without a null check.
  SetActivityData(std::move(data));
  MoveToActivity();
}

void IActivityNavigator::OpenScene(int songScreenType) const {
  // Set before the scene loads, and for activities that are not songs as well.
  SongVideoInfo::screenType = songScreenType;
  const bool isSong = _activityData->GetKey() == BaseActivityData::kSongKey;
  SceneLoader::Instance()->LoadScene(isSong ? CommonConstant::SceneVideo : CommonConstant::SceneActivity);
}

void LibraryNavigator::StartActivity(std::shared_ptr<BaseActivityData> data) {
  engine::Log::Debug("this is library navigator's start activity");
  IActivityNavigator::StartActivity(std::move(data));
}

std::shared_ptr<IActivityNavigator> NavigatorFactory::GetNavigatorImpl(bool isLearningPath) {
  std::shared_ptr<IActivityNavigator> navigator;
  if (isLearningPath) {
    navigator = std::make_shared<LearningPathNavigator>();
  } else {
    navigator = std::make_shared<LibraryNavigator>();
  }
  // Implementation is a weak pointer, so the caller must keep the returned one or the navigator is
  // destroyed.
  Implementation = navigator;
  return navigator;
}

}  // namespace _1_Activity::Framework::Common
