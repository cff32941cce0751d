/*
 * Adds the app to the bare test engine: it starts local services on the test's data folder, makes
 * them the default addresses and registers the app's content, again after a restart.
 */
#include "tests/support/app_test.h"

#include "app/registry.h"
#include "engine/runtime/screen.h"
#include "engine/storage/files.h"
#include "engine/widgets/text.h"
#include "shell/application/service_addresses.h"

using namespace engine;

namespace {

const char* ShotsFolder() { return std::getenv("GUBBLEFIN_SHOTS"); }

// Pictures need something drawn, so the display is switched only when a folder for them is set.
EngineOptions DrawnForShots(EngineOptions options) {
  if (ShotsFolder()) options.display = EngineOptions::Display::Offscreen;
  return options;
}

}  // namespace

AppTest::AppTest(EngineOptions options)
    : EngineTest(DrawnForShots(std::move(options))), services({dataDir, Engine::DefaultContentDir()}) {
  ServiceAddresses::SetDefaults(services.Root());
  app::RegisterEverything();
}

void AppTest::Restart() {
  EngineTest::Restart();
  // The base `Restart` only replaces the engine, so registration must follow it.
  app::RegisterEverything();
}

void AppTest::Press(const std::string& path) {
  Step();
  ASSERT_TRUE(Find(path)) << path;
  Click(ScreenPoint(Find(path)));
  Step(5);
}

std::string AppTest::TextAt(const std::string& path) { return Find(path) ? Find(path)->Get<Text>()->GetText() : ""; }

void AppTest::Shot(const std::string& name) {
  if (ShotsFolder()) Files::Write(Str(ShotsFolder(), "/", name, ".png"), Screen::Capture()->EncodePng());
}
