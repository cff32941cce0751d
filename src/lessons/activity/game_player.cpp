/*
 * Takes an activity from its key to its last phase. `Start` picks the key, `InstantiateBundle`
 * loads and creates the template, `LoadGame` finds the framework in the scene, and `RunGame`
 * prepares it and starts the routine that plays the phases. Each step relies on what the one
 * before it stored, so the order matters. The loading pop-up opens first, and loading is closed
 * once the routine has been started.
 */
#include "lessons/activity/game_player.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/objects/template.h"
#include "engine/routines/wait.h"
#include "foundation/assets/addressable_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "foundation/sound/kw_sound_manager.h"
#include "lessons/activity/error_manager.h"
#include "lessons/activity/ui_utils.h"
#include "lessons/navigation/activity_navigator.h"

namespace Kestrowind::Dev {

using _1_Activity::Framework::Common::ActivityNavigator;
using _1_Activity::Framework::Error::ErrorManager;
using _1_Activity::Framework::Utils::UIUtils;
using Kestrowind::Util::KWSoundManager;
using TheTolvenzaCompany::English::UI::PopupManager;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;
using Tolvenza::Addressable::AddressableManager;

using Message = ErrorManager::ErrorMessage;
using Code = ErrorManager::ErrorCode;

void GamePlayer::Start() {
  if (const auto data = DataToPlay()) _key = data->GetKey();
  engine::Log::Info("Key: ", _key);
  InstantiateBundle();
}

// Asked anew each time: `Start` takes the key from it and `RunGame` the data, so the navigator's
// record must not change between the two.
std::shared_ptr<BaseActivityData> GamePlayer::DataToPlay() const {
  return isTestMode ? testData : ActivityNavigator::Instance()->ActivityData();
}

engine::Task<> GamePlayer::InstantiateBundle() {
  // Awaited before the load, so that the error pop-up of a failed load comes later and takes its
  // place.
  co_await PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  const auto recipe = co_await AddressableManager::Instance()->AssetLoad<engine::Template>(_key);
  if (!recipe) {
    UIUtils::ShowErrorDialog(Message::ADDRESSABLE_BUNDLE_LOAD_FAILURE, Code::ADDRESSABLE_BUNDLE_LOAD_FAILURE);
    co_return;
  }
  m_gameRoot = engine::Instantiate(recipe);
  LoadGame(true);
}

void GamePlayer::LoadGame(bool isRunGameImmediately) {
  // The search must follow `Instantiate`, because the framework is expected to arrive with the
  // template.
  m_gameFramework = engine::FindOfType<BaseGameFramework>();
  if (!m_gameFramework) {
    UIUtils::ShowErrorDialog(Message::ADDRESSABLE_BUNDLE_DOWNLOAD_FAILURE, Code::ADDRESSABLE_BUNDLE_DOWNLOAD_FAILURE);
  }
  // With false the framework is only looked up, and the caller has to call `RunGame` itself.
  if (!isRunGameImmediately) return;
  RunGame();
  engine::Log::Debug("[Debug] isRunGameImmediately");
}

engine::Task<> GamePlayer::RunGame() {
  try {
    if (!m_gameFramework) {
      UIUtils::ShowErrorDialog(Message::GAME_FRAMEWORK_NULL, Code::GAME_FRAMEWORK_NULL);
      throw std::runtime_error(Message::GAME_FRAMEWORK_NULL);
    }
    // The bundle comes first, then the data, then `InitGame`, so that `InitGame` can already use
    // both.
    co_await m_gameFramework->SetAddressableBundle();
    engine::Log::Debug("[Debug] run game player cor");
    m_gameFramework->SetActivityData(DataToPlay());
    m_gameFramework->InitGame();
    RestartRoutine(m_gameCoroutine, CorRunGame());
    SceneLoader::Instance()->CloseLoading();
  } catch (const std::exception& failure) {
    // Any standard exception from the steps above ends here under the one set-bundle code, also
    // one from `InitGame`; the logged text tells them apart.
    engine::Log::Error("[Exception] RunGame : ", failure.what());
    UIUtils::ShowErrorDialog(Message::GAME_FRAMEWORK_SETBUNDLE_FAILURE, Code::GAME_FRAMEWORK_SETBUNDLE_FAILURE);
  }
}

// Each phase is awaited, so the outro cannot begin until the framework ends its own loop.
engine::Routine GamePlayer::CorRunGame() {
  co_await m_gameFramework->OnGameIntro();
  co_await m_gameFramework->OnGameLoop();
  co_await m_gameFramework->OnGameOutro();
  co_await m_gameFramework->OnGameEnding();
  co_await engine::NextFrame();
}

void GamePlayer::OnDestroy() {
  engine::Log::Debug("[GamePlayer] Destroy and value reset");
  KWSoundManager::Instance()->StopAllSound();
  AddressableManager::Instance()->ReleaseObject(m_gameRoot);
}

}  // namespace Kestrowind::Dev
