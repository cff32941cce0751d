#pragma once

#include <functional>

#include "engine/objects/object.h"
#include "engine/routines/routine.h"
#include "engine/runtime/engine.h"

// The options of a real window of that size, over the data folder that the test's script hands in.
inline engine::EngineOptions RealWindow(const char* dataDir, int width, int height, const char* title) {
  return {.dataDir = dataDir,
          .display = engine::EngineOptions::Display::Window,
          .width = width,
          .height = height,
          .title = title};
}

// What a window test does in its window: a routine that sets `passed` when the window behaved.
using WindowCheck = std::function<engine::Routine(bool& passed)>;

// Runs the check in a real window, and closes the window when it ends.
class WindowChecker final : public engine::Component {
 public:
  explicit WindowChecker(WindowCheck check) : _check(std::move(check)) {}
  bool passed = false;

 private:
  void Start() override { StartRoutine(Run()); }
  engine::Routine Run() {
    co_await _check(passed);
    engine::Application::Quit();
  }

  WindowCheck _check;
};

// The program's exit status: 0 when the check passed.
inline int RunInRealWindow(const char* dataDir, int width, int height, const char* title, WindowCheck check) {
  engine::Engine app(RealWindow(dataDir, width, height, title));
  const auto checker = engine::Object::Create("check")->Add<WindowChecker>(std::move(check));
  app.Run();
  return checker->passed ? 0 : 1;
}
