/*
 * Draws the sample screen offscreen at three widths, clicks its button and samples the corner
 * pixels to see that the scenery reaches both edges.
 */
#include "tests/kit/sample_screen.h"

#include <cstdlib>

#include "engine/runtime/screen.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"
#include "tests/support/engine_test.h"

using namespace engine;

class SampleScreen : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  SampleScreen() : EngineTest({.display = EngineOptions::Display::Offscreen, .width = GetParam(), .height = 720}) {}
};

TEST_P(SampleScreen, FillsTheScreenAndItsButtonWorks) {
  const Node screen = Instantiate(Template{"sample", BuildSampleScreen});
  int clicks = 0;
  screen["back"].Get<Button>()->onClick.AddListener([&] { ++clicks; });
  Click(ScreenPoint(screen["back"]));
  EXPECT_EQ(clicks, 1);

  const TexturePtr picture = Screen::Capture();
  // With the variable set, the picture is also saved for viewing, as sample-960.png for the first
  // width.
  if (const char* folder = std::getenv("GUBBLEFIN_SHOTS"))
    Files::Write(Str(folder, "/sample-", GetParam(), ".png"), picture->EncodePng());
  for (const int x : {0, GetParam() - 1}) {
    // Row 0 is the bottom of the picture and row 719 the top, at the fixed height of 720.
    const Pixel sand = picture->At(x, 0), water = picture->At(x, 719);
    EXPECT_GT(sand.r, sand.b + 40) << "sand in the corner below, at x = " << x;
    EXPECT_GT(water.b, water.r + 40) << "water in the corner above, at x = " << x;
  }
}

// At that height the widths give shapes of 4:3, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(Widths, SampleScreen, testing::Values(960, 1280, 1680));
