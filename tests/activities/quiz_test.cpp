/*
 * Plays whole quiz lessons to see that a shortened word bank leads to the ending instead of a
 * question that cannot be made. The parameterised test cuts the bank, clicks the right card for
 * each expected question and then waits for the replay button. A further test checks that the
 * spoken instruction follows the contents language.
 */
#include "activities/quiz/quiz_panel_manager.h"
#include "activities/quiz/quiz_sound_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/language/kw_language_manager.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using GFNE::Game::Quiz::QuizPanelManager;
using GFNE::Game::Quiz::QuizSoundData;

struct SmallBank {
  std::string lesson;
  // The words of the bank that are kept.
  size_t kept;
  // The pictures of the answers to the questions that can still be asked.
  std::vector<std::string> answers;
};

void PrintTo(const SmallBank& bank, std::ostream* out) { *out << bank.lesson << " with " << bank.kept; }

class QuizWithASmallBank : public GameTest, public testing::WithParamInterface<SmallBank> {
 protected:
  // Finds the answer button by its picture, which is the last image among its children. Returns an
  // empty reference if neither side shows it, and the caller asserts on that before clicking.
  static Ref<Object> CardShowing(const std::string& picture) {
    const auto panel = FindOfType<QuizPanelManager>();
    for (const auto& button : {panel->_leftBtn, panel->_rightBtn}) {
      if (button->Owner().GetAllInChildren<Image>().back()->GetSprite().Key() == picture) return &button->Owner();
    }
    return {};
  }
};

TEST_P(QuizWithASmallBank, EndsAfterTheQuestionsItCanAsk) {
  Json data = LessonData(GetParam().lesson);
  const auto& words = data["quizBank"]["QuizDataList"].Items();
  // The shortened array is built before Set replaces the old bank, which words may refer into, so
  // words should not be used after this line. A kept count above the bank's size would run past
  // its end.
  data.Set("quizBank", Json::Object({{"QuizDataList", Json::Array({words.begin(), words.begin() + GetParam().kept})}}));
  Play(data);
  // A question counts as asked only once the left card can be pressed, so a click does not come
  // too early and get lost.
  const auto asking = [] {
    const auto panel = FindOfType<QuizPanelManager>();
    return panel && Find("listen") && panel->_leftBtn->interactable;
  };
  for (const std::string& answer : GetParam().answers) {
    ASSERT_TRUE(StepUntil(asking, 60));
    ASSERT_TRUE(CardShowing(answer)) << answer;
    Click(ScreenPoint(CardShowing(answer)));
  }
  // Waits for either outcome, so that a surplus question ends the wait at once and fails the next
  // check.
  ASSERT_TRUE(StepUntil([&] { return asking() || Find("Replay"); }, 60));
  EXPECT_TRUE(Find("Replay")) << "no more questions, and the ending";
}

// With one word left, the first lesson has nothing to ask and goes straight to its ending, while
// the second still asks one question.
INSTANTIATE_TEST_SUITE_P(Banks, QuizWithASmallBank,
                         testing::Values(SmallBank{"lesson_13_4", 1, {}},
                                         SmallBank{"lesson_10_4", 1, {"words/img_E"}}));

using QuizSounds = GameTest;

// The instruction is one of the common clips, and so missing with them, but it is spoken in the contents language.
TEST_F(QuizSounds, TheInstructionIsACommonClipInTheContentsLanguage) {
  Kestrowind::Util::KWLanguageManager::SetContentsLanguage(SystemLanguage::Korean);
  const Json data = LessonData("lesson_10_4");
  Play(data);
  const QuizSoundData sounds(data["quizSoundData"]);
  EXPECT_EQ(sounds.GetCommonAudioClip("q_01").Key(), "quiz/ko/q_01");
  EXPECT_EQ(sounds.GetCommonAudioClip("q_01").Key(), "quiz/ko/q_01") << "also when cached";
  // The Korean clip has been fetched twice by now, so this catches a cache that ignores the
  // language.
  Kestrowind::Util::KWLanguageManager::SetContentsLanguage(SystemLanguage::Spanish);
  EXPECT_EQ(sounds.GetCommonAudioClip("q_01").Key(), "quiz/es/q_01") << "after the language changed";

  Json silent = data["quizSoundData"];
  silent.Set("commonAudioClips", Json::Array());
  EXPECT_FALSE(QuizSoundData(silent).GetCommonAudioClip("q_01"));
}

}  // namespace
