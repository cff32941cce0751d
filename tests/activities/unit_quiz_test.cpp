/*
 * Plays the unit quiz with its question bank taken out, from choosing a character to the end of
 * the race, and checks that the race finishes without a question.
 */
#include "activities/unit_quiz/unit_quiz_game_manager.h"
#include "activities/unit_quiz/unit_quiz_quiz_panel_ui_mgr.h"
#include "activities/unit_quiz/unit_quiz_rg_character_select_manager.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using namespace TheTolvenzaCompany::UnitQuiz;

using UnitQuiz = GameTest;

TEST_F(UnitQuiz, WithoutABankTheRaceIsRunButNoQuestionAsked) {
  Json data = LessonData("lesson_7_0");
  Json without = Json::Object();
  // Copies each member but the bank, so the key is missing altogether rather than empty.
  for (const auto& [key, value] : data.Members()) {
    if (key != "quizBank") without.Set(key, value);
  }
  Play(without);
  EXPECT_TRUE(TakeLogged("no question bank"));

  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("strip")); }));
  StepSeconds(1);
  Ref<Object> middle;
  // Picks the character nearest the centre, the one with the smallest distance from x = 0.
  for (const auto& slot : FindOfType<RunGame::UnitQuizRGCharacterSelectManager>()->_unitQuizObjs) {
    if (!middle || std::abs(slot->Position().x) < std::abs(middle->Position().x)) middle = slot;
  }
  Click(ScreenPoint(middle));
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("beckon/play")); }, 3));
  Click(ScreenPoint(Find("beckon/play")));

  const auto panel = FindOfType<RunGame::UnitQuizQuizPanelUIMgr>();
  bool asked = false;
  EXPECT_TRUE(StepUntil(
      [&] {
        // Remembers a button that was pressable in even one frame, since looking only after the
        // race would miss it.
        asked = asked || panel->_lBtn->interactable;
        return UnitQuizGameManager::Instance->IsEnd;
      },
      150));
  EXPECT_FALSE(asked);
  EXPECT_TRUE(TakeLogged("Player Lose")) << "the opponent swims on and wins";
}

}  // namespace
