/*
 * Starts the museum lesson at two screen sizes and compares the height at which the picture frames
 * are placed.
 */
#include "games_first/museum/game_museum.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using TheTolvenzaCompany::Game::Museum::GameMuseum;

struct Layout {
  int width, height;
  float framesY;
};

class MuseumLayout : public GameTest, public testing::WithParamInterface<Layout> {
 protected:
  // The screen size must be known when the base class is built; the parameter is already available
  // in the constructor.
  MuseumLayout() : GameTest({.width = GetParam().width, .height = GetParam().height}) {}
};

// 16:9 itself counts as a phone, since the screen's shape is taken as a float.
TEST_P(MuseumLayout, PutsTheFramesLowerOnAPad) {
  Play(LessonData("lesson_11_1"));
  ASSERT_TRUE(GameMuseum::Instance);
  EXPECT_FLOAT_EQ(GameMuseum::Instance->frameParent->LocalPosition().y, GetParam().framesY);
}

// 1920 / 1080 is about 1.78, a phone's shape, and 2048 / 1536 is about 1.33, a pad's.
INSTANTIATE_TEST_SUITE_P(Screens, MuseumLayout,
                         testing::Values(Layout{1920, 1080, -3.87f}, Layout{2048, 1536, -5.31f}));

}  // namespace
