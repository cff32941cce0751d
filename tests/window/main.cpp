// Shows the kit's sample screen in a real window, and ends well once its button has been clicked.
#include "engine/widgets/button.h"
#include "tests/kit/sample_screen.h"
#include "tests/window/window.h"

int main(int, char** argv) {
  engine::Engine app(RealWindow(argv[1], 1280, 720, "Sample screen"));
  const engine::Node screen = engine::Instantiate(engine::Template{"sample", BuildSampleScreen});
  bool clicked = false;
  screen["back"].Get<engine::Button>()->onClick.AddListener([&] {
    clicked = true;
    engine::Application::Quit();
  });
  app.Run();
  return clicked ? 0 : 1;
}
