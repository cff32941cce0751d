// Shows the kit's sample screen in a real window, and ends well once its button has been clicked.
#include "engine/runtime/engine.h"
#include "engine/widgets/button.h"
#include "tests/kit/sample_screen.h"

int main(int, char** argv) {
  engine::Engine app({.dataDir = argv[1],
                      .display = engine::EngineOptions::Display::Window,
                      .width = 1280,
                      .height = 720,
                      .title = "Sample screen"});
  const engine::Node screen = engine::Instantiate(engine::Template{"sample", BuildSampleScreen});
  bool clicked = false;
  screen["back"].Get<engine::Button>()->onClick.AddListener([&] {
    clicked = true;
    engine::Application::Quit();
  });
  app.Run();
  return clicked ? 0 : 1;
}
