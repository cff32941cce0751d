// Runs in a real window until the window is closed, and ends well when that run's play time was kept.
#include "engine/runtime/engine.h"
#include "engine/storage/prefs.h"
#include "shell/event_log/time_checker.h"

int main(int, char** argv) {
  engine::Engine app({.dataDir = argv[1],
                      .display = engine::EngineOptions::Display::Window,
                      .width = 640,
                      .height = 480,
                      .title = "Closing"});
  Kestrowind::Util::TimeChecker::Instance();
  app.Run();
  return engine::Prefs::GetFloat("timechecker_time") > 0.5f ? 0 : 1;
}
