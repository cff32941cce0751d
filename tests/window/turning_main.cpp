// Turns a real window to portrait and back, three times, and ends well when it has its first size again.
#include <cstdio>

#include "engine/routines/wait.h"
#include "engine/runtime/screen.h"
#include "tests/window/window.h"

int main(int, char** argv) {
  return RunInRealWindow(argv[1], 1920, 1080, "Turning", [](bool& same) -> engine::Routine {
    using engine::ScreenOrientation;
    const engine::Vec2 first = engine::Screen::Size();
    for (int round = 0; round < 3; ++round) {
      for (const auto orientation : {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}) {
        engine::Screen::SetOrientation(orientation);
        co_await engine::RealSeconds(0.5);
      }
      std::printf("%g x %g\n", engine::Screen::Size().x, engine::Screen::Size().y);
    }
    same = engine::Screen::Size() == first;
  });
}
