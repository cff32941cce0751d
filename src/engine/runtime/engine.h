#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/application.h"

namespace engine {

class Display;

struct EngineOptions {
  enum class Display {
    // A window with sound, on the machine's clock.
    Window,
    // Real pixels without a display or sound.
    Offscreen,
    // Nothing is drawn or decoded.
    None,
  };

  std::string dataDir;
  // "../content" from the program's folder unless set.
  std::string contentDir;
  Display display = Display::None;
  // A window that suits the desktop, or 1920 x 1080 without one, unless set.
  int width = 0;
  int height = 0;
  std::string title;
  DeviceFacts device;
  std::optional<uint64_t> seed;
};

// Owns the engine's state; there is one at a time. Without a window the caller steps the clock, and each
// frame first waits for the workers and requests under way, so that a seed repeats a run.
class Engine final {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  ~Engine();

  static std::string DefaultContentDir();

  // Steps and draws frames until the app quits.
  void Run();

  // One frame without its drawing: input, physics, updates, routines, animation, layout, destruction.
  void Step(float seconds = 1.f / 60);
  // Turns the scene into drawing commands, and hands those to the graphics card.
  void Draw();
  void Present();

  // While paused, the clock and the sound stand still.
  void SetPaused(bool paused);

 private:
  void StepPhysics();

  std::unique_ptr<Display> _display;
  bool _paused = false;
  double _physicsDebt = 0;
};

}  // namespace engine
