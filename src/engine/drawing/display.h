#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/drawing/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class ScenePainter;

// The window, or a picture that stands in for it. For the engine alone.
class Display final {
 public:
  // A size of 0 means one that suits the desktop.
  Display(bool windowed, const std::string& title, int width, int height);
  Display(const Display&) = delete;
  ~Display();

  // Null when nothing is drawn.
  static Display* Current();
  // Whether the app runs on the machine's clock, with sound.
  static bool Live() { return Current() && Current()->_windowed; }

  // Feeds the window's events to `Input` and `Screen`.
  void PollEvents(const std::function<void(bool)>& setPaused);
  void Resize(int width, int height);
  // Swaps the screen's sides. A window that would not fit the desktop shrinks until it is turned back.
  static void Turn();
  void SetVSync(bool on);
  // The density of the monitor that shows the window; 0 when the system does not say.
  float DotsPerInch() const;

  void Draw();
  void Present();
  TexturePtr Capture();
  // Lets go of the pictures of the scene that ends.
  void ForgetScene();

 private:
  void DrawTo(SDL_Texture* target);

  bool _windowed;
  double _lastCleaning = 0;
  // The size that a turned window was shrunk from, and the size it was shrunk to.
  std::optional<Vec2> _unshrunk;
  Vec2 _shrunkTo;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Texture* _corner = nullptr;
  TexturePtr _capture;
  std::unique_ptr<ScenePainter> _painter;
};

namespace detail {
void SetScreenSize(int width, int height);
void TurnScreen();
void ResetScreen(int width, int height);
}  // namespace detail

}  // namespace engine
