/*
 * Starts a lesson's activity the way the tests need it: its assets are initialised and downloaded,
 * the navigator starts it, and frames are stepped until its framework exists and the loading popup
 * has gone.
 */
#include "tests/support/game_test.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/assets/assets.h"
#include "foundation/assets/addressable_manager.h"
#include "lessons/activity/base_game_framework.h"
#include "lessons/navigation/activity_navigator.h"

using namespace engine;
using Tolvenza::Addressable::AddressableManager;

Json GameTest::LessonData(const std::string& key) { return Assets::Get<Json>(key); }

void GameTest::Play(const Json& data) {
  const auto activity = Assets::Data<BaseActivityData>(data);
  const auto assets = AddressableManager::Instance();
  const auto await = [&](const Task<>& task) {
    ASSERT_TRUE(StepUntil([&] { return task.Done(); }));
    task.Get();
  };
  await(assets->AddressableInit());
  await(assets->SetDownloadTask({activity}));
  _1_Activity::Framework::Common::ActivityNavigator::Instance()->StartActivity(activity, false);
  ASSERT_TRUE(
      StepUntil([] { return FindOfType<Kestrowind::Dev::BaseGameFramework>() && !Find("popup_loading(Clone)"); }));
}

// A stuck frame never returns to this thread, so a second one has to end the process.
void GameTest::StepSecondsUnlessStuck(double seconds) {
  std::mutex mutex;
  std::condition_variable stepped;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    // The predicate covers a `done` set before the wait began, when the notification would be
    // missed.
    if (stepped.wait_for(lock, std::chrono::seconds(60), [&] { return done; })) return;
    std::fputs("The frames have been stuck for a minute.\n", stderr);
    std::abort();
  });
  StepSeconds(seconds);
  {
    const std::lock_guard lock(mutex);
    done = true;
  }
  stepped.notify_one();
  // The thread uses this function's locals by reference, so it must end before they do.
  watchdog.join();
}
