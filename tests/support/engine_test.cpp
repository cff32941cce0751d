/*
 * Owns one engine per test and moves it only by explicit steps, so time passes at 60 frames to the
 * second whatever the machine's speed. Log lines are collected through a listener from before the
 * engine starts until after it has ended, and the destructor turns leftover faults into test
 * failures.
 */
#include "tests/support/engine_test.h"

#include <filesystem>

#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/input/input.h"
#include "engine/storage/settings.h"
#include "engine/widgets/canvas.h"

using namespace engine;

namespace {

std::string NewTestFolder() {
  // `mkdtemp` overwrites the six X's in place, so it needs this writable buffer.
  std::string path = std::filesystem::temp_directory_path() / "gubblefin-test-XXXXXX";
  return mkdtemp(path.data());
}

}  // namespace

EngineTest::EngineTest(EngineOptions options) : dataDir(NewTestFolder()), _options(std::move(options)) {
  _options.dataDir = dataDir;
  _options.seed = 1;
  _listener = Log::AddListener([this](Log::Level level, const std::string& line) {
    // Lines may be logged from other threads while the test reads the record.
    const std::lock_guard lock(_logMutex);
    _log.emplace_back(level, line);
  });
  Restart();
}

EngineTest::~EngineTest() {
  // The engine ends first, so that lines from its shutdown are still collected; the listener goes
  // before the record is read without the lock.
  app.reset();
  Settings::Clear();
  Log::RemoveListener(_listener);
  for (const auto& [level, line] : _log) EXPECT_NE(level, Log::Level::Fault) << line;
  std::filesystem::remove_all(dataDir);
}

void EngineTest::Restart() {
  // Ends the old engine before the new one is built; assignment alone would have both alive on one
  // folder.
  app.reset();
  app = std::make_unique<Engine>(_options);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Step();
}

void EngineTest::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before a step, so one that already holds costs no frame; the default
  // limit is 1800 frames.
  for (int frames = 0; frames < seconds * 60 && !condition(); ++frames) Step();
  return condition();
}

Node EngineTest::Build(const Template::Build& build) {
  if (!Camera::Main()) Node(Object::Create("Main Camera")).Tag("MainCamera").With<Camera>();
  return Instantiate(Template{"test", [&](Node root) { build(root.Canvas()); }});
}

Vec2 EngineTest::ScreenPoint(const Ref<Object>& object) {
  return Canvas::WorldToScreenFor(*object) * object->ToWorld(object->LocalRect().Center());
}

void EngineTest::Click(Vec2 screenPoint) { Drag(screenPoint, screenPoint, 0); }

// With 0 frames, as in `Click`, the loop and its division are skipped, leaving one frame for the
// press and one for the release.
void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  Input::FeedPress(Input::kMouse, from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    Input::FeedMove(Input::kMouse, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Input::FeedRelease(Input::kMouse, to);
  Step();
}

bool EngineTest::TakeLogged(const std::string& text) {
  const std::lock_guard lock(_logMutex);
  return std::erase_if(_log, [&](const auto& entry) { return Contains(entry.second, text); }) > 0;
}
