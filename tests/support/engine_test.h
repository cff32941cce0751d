#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/objects/node.h"
#include "engine/runtime/engine.h"

// A running engine on the stepped clock, with the built content and an empty data folder. The test fails
// if a fault is logged that it has not taken with `TakeLogged`.
class EngineTest : public testing::Test {
 protected:
  // The data folder and the seed are filled in.
  explicit EngineTest(engine::EngineOptions options = {});
  ~EngineTest() override;

  // Ends the engine and starts another on the same data folder.
  void Restart();

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // False if it has not come true after so many seconds of the clock.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

  // Builds a tree on a canvas, under a main camera.
  engine::Node Build(const engine::Template::Build& build);

  static engine::Vec2 ScreenPoint(const engine::Ref<engine::Object>& object);
  void Click(engine::Vec2 screenPoint);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);

  // Whether a line with this text was logged; such lines are then forgotten.
  bool TakeLogged(const std::string& text);

  const std::string dataDir;
  std::unique_ptr<engine::Engine> app;

 private:
  engine::EngineOptions _options;
  int _listener;
  std::mutex _logMutex;
  std::vector<std::pair<engine::Log::Level, std::string>> _log;
};
