/*
 * Tests how scenes change behind a loading popup, how popups replace one another and how a routine
 * lives on across scenes. The fixture registers two empty scenes and a helper that loads a popup
 * and steps until it stands. Loading, changing scenes and removing popups take frames, so each
 * check comes after enough steps. References turn false once their object is destroyed, and
 * several tests use this to tell a kept object from a new one.
 */
#include <thread>

#include "engine/objects/scenes.h"
#include "foundation/assets/addressable_manager.h"
#include "foundation/popups/popup.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "foundation/services/static_coroutine.h"
#include "tests/foundation/foundation_test.h"

namespace {

using TheTolvenzaCompany::English::UI::Popup;
using TheTolvenzaCompany::English::UI::PopupError;
using TheTolvenzaCompany::English::UI::PopupLoading;
using TheTolvenzaCompany::English::UI::PopupManager;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;

class ScenesAndPopups : public FoundationTest {
 protected:
  ScenesAndPopups() {
    for (const char* name : {"First", "Second"}) engine::Scenes::Register(name, [](engine::Node) {});
  }

  void Show(const char* key) {
    const auto shown = PopupManager::Instance()->LoadPopup(key);
    ASSERT_TRUE(StepUntil([&] { return shown.Done(); }));
    // Lets a popup that was replaced disappear before the tests count.
    Step(2);
  }
  static size_t PopupCount() { return engine::FindAllOfType<Popup>().size(); }
};

TEST_F(ScenesAndPopups, ASceneChangesBehindTheLoadingPopupAfterItsHandlersRanOnce) {
  const auto loader = SceneLoader::Instance();
  std::vector<std::thread::id> handlerThreads;
  // The handler runs on another thread, so the list is read only after the scene change has had a
  // second to finish.
  loader->AddOnSceneChanged([&] { handlerThreads.push_back(std::this_thread::get_id()); });

  loader->LoadScene("First");
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(engine::FindOfType<PopupLoading>()); }));
  // The popup is up while the old scene is still active.
  EXPECT_NE(engine::Scenes::ActiveName(), "First");
  StepSeconds(1);
  EXPECT_EQ(engine::Scenes::ActiveName(), "First");

  // Two requests in one frame end in the scene asked for last. The handler was used up by the
  // first change and must not run for these.
  loader->LoadScene("First");
  loader->LoadScene("Second");
  StepSeconds(1);
  EXPECT_EQ(engine::Scenes::ActiveName(), "Second");
  EXPECT_EQ(PopupCount(), 0u);
  ASSERT_EQ(handlerThreads.size(), 1u);
  EXPECT_NE(handlerThreads[0], std::this_thread::get_id());
  EXPECT_EQ(loader, SceneLoader::Instance());
  EXPECT_EQ(loader->Owner().Name(), "TheTolvenzaCompany.Util.SceneLoader.SceneLoader");
}

TEST_F(ScenesAndPopups, APopupStaysWhenAskedForAgainAndGoesForAnotherOrByItsButton) {
  Build([](engine::Node) {});
  Show(CommonConstant::PopupLoading);
  const auto loading = engine::FindOfType<PopupLoading>();
  Show(CommonConstant::PopupLoading);
  // Still the same popup: had the second request replaced it, this reference would be false.
  EXPECT_TRUE(loading);
  EXPECT_EQ(PopupCount(), 1u);

  // Released and asked for again without a step between, so the leaving popup and the new one must
  // not both remain.
  PopupManager::Instance()->ReleasePopup();
  Show(CommonConstant::PopupLoading);
  EXPECT_EQ(PopupCount(), 1u) << "released and asked for in one frame";

  Show(CommonConstant::PopupError);
  EXPECT_TRUE(engine::FindOfType<PopupError>());
  EXPECT_EQ(PopupCount(), 1u);
  StepSeconds(1);
  Click(ScreenPoint(engine::Find("ActionButton")));
  Step(2);
  EXPECT_EQ(PopupCount(), 0u);
}

TEST_F(ScenesAndPopups, AnUnknownPopupFailsItsTask) {
  const auto shown = PopupManager::Instance()->LoadPopup("popup_unknown");
  // A failure also completes the task; the error comes out only when the result is taken.
  ASSERT_TRUE(StepUntil([&] { return shown.Done(); }));
  EXPECT_THROW(shown.Get(), std::runtime_error);
}

TEST_F(ScenesAndPopups, AStaticRoutineOutlivesItsSceneAndPerformEndsTheHost) {
  float share = 0;
  // A reference does not keep the host alive, so it shows whether the host was destroyed.
  const engine::Ref<StaticCoroutine> host = &StaticCoroutine::Instance();
  StaticCoroutine::StartStaticCoroutine(StaticCoroutine::Perform(engine::Over(1, [&](float now) { share = now; })));
  // The scene changes while the routine of one second is still running. It must reach 1 all the
  // same, and the host must go once the routine is over.
  engine::Scenes::Load("First");
  StepSeconds(1.5);
  EXPECT_EQ(share, 1);
  EXPECT_FALSE(host);
}

}  // namespace
