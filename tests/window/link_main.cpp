// Opens a link in a real window on a desktop that cannot open it, and ends well when the app is told so.
#include "engine/objects/object.h"
#include "engine/routines/wait.h"
#include "platform/device/android.h"
#include "tests/window/window.h"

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
  engine::Engine app(RealWindow(argv[1], 640, 480, "Link"));
  const auto opener = engine::Object::Create("opener")->Add<Opener>();
  app.Run();
  return opener->told ? 0 : 1;
}
