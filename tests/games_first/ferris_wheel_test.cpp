/*
 * Drops the wrong basket on a Ferris wheel rider and checks the animation that sends the rider
 * back. The expected state is tied to the basket's name, and the basket is moved among its
 * siblings first, so that a choice made by child index would show up as a wrong state.
 */
#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "games_first/ferris_wheel/ferris_wheel_ch_ctrl.h"
#include "games_first/ferris_wheel/game_ferris_wheel.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Game::FerrisWheel;

using FerrisWheelTest = GameTest;

// The baskets' names say which way the rider goes back, wherever they stand among the wheel's children.
TEST_F(FerrisWheelTest, AWrongDropSendsTheRiderBackFromTheBasketItsNameSays) {
  Play(LessonData("lesson_50_1"));
  ASSERT_TRUE(StepUntil([] { return FindOfType<FerrisWheelChCtrl>() && Find("bubble"); }, 60));
  const std::string wish = FindWithTag("Target")->Get<SpriteRenderer>()->GetSprite().Name();
  const std::pair<const char*, const char*> baskets[] = {{"basket_yellow", "wrong_01"},
                                                         {"basket_purple", "wrong_02"},
                                                         {"basket_red", "wrong_03"},
                                                         {"basket_green", "wrong_04"},
                                                         {"basket_blue", "wrong_05"}};
  Ref<Object> wrong;
  std::string back;
  for (const auto& [name, state] : baskets) {
    const Ref<Object> basket = Find(name);
    // A basket is wrong when the picture two levels down does not contain the wished name. The
    // loop runs on, so the last wrong basket in the table is used.
    if (!Contains(basket->Child(0)->Child(0)->Get<SpriteRenderer>()->GetSprite().Name(), wish)) {
      wrong = basket;
      back = state;
    }
  }
  ASSERT_TRUE(wrong);
  // The move always changes the index: a basket at 4 goes to 1, and one already at 1 goes to the
  // end.
  wrong->SetSiblingIndex(wrong->SiblingIndex() == 1 ? wrong->Parent()->ChildCount() - 1 : 1);

  GameFerrisWheel::Instance->CheckCorrect(wrong);
  // One frame lets the animator enter the state it was given.
  Step();
  EXPECT_EQ(FindOfType<FerrisWheelChCtrl>()->Owner().Get<Animator>()->StateName(), back);
}

}  // namespace
