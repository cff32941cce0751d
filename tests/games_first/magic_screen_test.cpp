/*
 * Plays the same lesson with different stored values and checks which ending scene is set up and
 * which one is stored for the next play.
 */
#include <optional>

#include "engine/storage/prefs.h"
#include "games_first/magic_screen/game_magic_screen.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using TheTolvenzaCompany::Game::MagicScreen::GameMagicScreen;

struct EndingCase {
  // Empty stands for a first play, with nothing stored yet.
  std::optional<int> stored;
  const char* shown;
  int storedAfter;
};

class MagicScreenEnding : public GameTest, public testing::WithParamInterface<EndingCase> {};

// The two scenes take turns from one play to the next, beginning with the first.
TEST_P(MagicScreenEnding, IsTheStoredOneAndTheOtherIsStoredForNextTime) {
  // The value has to be in place before the lesson starts, since the choice is already made when
  // Play returns.
  if (GetParam().stored) Prefs::SetInt("magic_screen_ending", *GetParam().stored);
  Play(LessonData("lesson_6_2"));
  ASSERT_TRUE(GameMagicScreen::Instance);
  const auto scenes = FindIncludingInactive("Playable")->Children();
  EXPECT_EQ(scenes.back()->Name(), GetParam().shown);
  // The default of -1 keeps a missing value apart from a stored 0.
  EXPECT_EQ(Prefs::GetInt("magic_screen_ending", -1), GetParam().storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Plays, MagicScreenEnding,
                         testing::Values(EndingCase{std::nullopt, "magic_screen/picnic_scene(Clone)", 1},
                                         EndingCase{1, "magic_screen/sky_scene(Clone)", 0},
                                         EndingCase{0, "magic_screen/picnic_scene(Clone)", 1}));

}  // namespace
