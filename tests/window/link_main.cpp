// Opens a link in a real window on a desktop that cannot open it, and ends well when the app is told so.
#include "engine/routines/wait.h"
#include "platform/device/android.h"
#include "tests/window/window.h"

int main(int, char** argv) {
  return RunInRealWindow(argv[1], 640, 480, "Link", [](bool& told) -> engine::Routine {
    platform::Android::View("https://example.org/terms", [&told] { told = true; });
    for (int tenths = 0; !told && tenths < 50; ++tenths) co_await engine::RealSeconds(0.1);
  });
}
