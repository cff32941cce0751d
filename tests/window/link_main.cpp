// Opens a link in a real window on a desktop that cannot open it, and ends well when the app is told so.
#include "engine/objects/object.h"
#include "engine/routines/wait.h"
#include "engine/runtime/engine.h"
#include "platform/device/android.h"

namespace {

class Opener final : public engine::Component {
 public:
  bool told = false;

 private:
  void Start() override { StartRoutine(CorOpen()); }

  engine::Routine CorOpen() {
    platform::Android::View("https://example.org/terms", [this] { told = true; });
    co_await engine::RealSeconds(5);
    engine::Application::Quit();
  }
  void Update() override {
    if (told) engine::Application::Quit();
  }
};

}  // namespace

int main(int, char** argv) {
  engine::Engine app({.dataDir = argv[1],
                      .display = engine::EngineOptions::Display::Window,
                      .width = 640,
                      .height = 480,
                      .title = "Link"});
  const auto opener = engine::Object::Create("opener")->Add<Opener>();
  app.Run();
  return opener->told ? 0 : 1;
}
