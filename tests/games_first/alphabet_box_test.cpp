/*
 * Plays an alphabet box lesson and checks which sticker the hint finger points at as the right
 * ones run out. The fixture waits until the game accepts moves; the test then hides right stickers
 * itself instead of dragging them, and asks for the hint.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/drawing/sprite_renderer.h"
#include "foundation/services/common_constant.h"
#include "games_first/alphabet_box/game_alphabet_box.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using TheTolvenzaCompany::Game::AlphabetBox::GameAlphabetBox;

class AlphabetBoxTest : public GameTest {
 protected:
  void SetUp() override {
    Play(LessonData("lesson_17_1"));
    ASSERT_TRUE(StepUntil([] { return GameAlphabetBox::Instance && GameAlphabetBox::Instance->CanMove; }, 60));
  }

  // Those that carry a word of the letter, in the order of their places.
  static std::vector<Ref<Object>> RightStickers() {
    const auto words = Assets::Get<Json>("lesson_17_1")["correctSprites"].Texts();
    std::vector<Ref<Object>> right;
    for (const auto& sticker : Find("ObjParent")->Children()) {
      // A sticker is right when its picture's sprite key is in the lesson's own list, so the
      // expectation follows the lesson data and not fixed object names.
      if (std::ranges::count(words, sticker->Find("picture")->Get<SpriteRenderer>()->GetSprite().Key()) > 0)
        right.push_back(sticker);
    }
    return right;
  }
};

TEST_F(AlphabetBoxTest, TheHintPointsAtARightStickerThatIsLeftAndEndsWhenNoneIs) {
  const auto game = GameAlphabetBox::Instance;
  const Ref<Object> finger = FindIncludingInactive("Finger");
  auto right = RightStickers();
  ASSERT_EQ(right.size(), 4u);
  for (const size_t left : {1, 0}) {
    // Taking stickers from the back leaves right[0] as the last one. In the second round the list
    // is empty, so it is read only while one is left.
    while (right.size() > left) {
      right.back()->SetActive(false);
      right.pop_back();
    }
    game->CanMove = true;
    game->Hint();
    StepSecondsUnlessStuck(CommonConstant::HintTime + 0.5);
    ASSERT_EQ(finger->ActiveSelf(), left == 1) << left << " left";
    if (left == 1) {
      // The finger's animation shares the sticker's suffix: obj_3 would need move_3.
      EXPECT_EQ(finger->Get<Animator>()->StateName(), Replace(right[0]->Name(), "obj_", "move_"));
    }
  }
}

}  // namespace
