// Runs in a real window until the window is closed, and ends well when that run's play time was kept.
#include "engine/storage/prefs.h"
#include "shell/event_log/time_checker.h"
#include "tests/window/window.h"

int main(int, char** argv) {
  engine::Engine app(RealWindow(argv[1], 640, 480, "Closing"));
  Kestrowind::Util::TimeChecker::Instance();
  app.Run();
  return engine::Prefs::GetFloat("timechecker_time") > 0.5f ? 0 : 1;
}
