/*
 * Keeps one record of the screen's size, insets and orientation for the whole program, and passes
 * a new size on to the current Display where there is one. A wanted orientation waits in the
 * record until Engine::Step calls TurnScreen, ahead of the frame's input and updates.
 */
#include "engine/runtime/screen.h"

#include <SDL_video.h>

#include <optional>
#include <utility>

#include "engine/drawing/display.h"

namespace engine {
namespace {

struct {
  int width = 1920;
  int height = 1080;
  Margins insets;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  // Empty unless a turn was asked for; a later request before the next frame replaces it.
  std::optional<ScreenOrientation> wanted;
} screen;

// Relies on both portrait values standing before LandscapeLeft in the enum.
bool IsPortrait(ScreenOrientation orientation) { return orientation < ScreenOrientation::LandscapeLeft; }

}  // namespace

std::string ToText(ScreenOrientation orientation) {
  constexpr const char* kNames[] = {"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"};
  return kNames[static_cast<int>(orientation)];
}

int Screen::Width() { return screen.width; }
int Screen::Height() { return screen.height; }
ScreenOrientation Screen::Orientation() { return screen.orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { screen.wanted = orientation; }
void Screen::SetSafeInsets(Margins insets) { screen.insets = insets; }

Rect Screen::SafeArea() {
  return {{screen.insets.left, screen.insets.bottom}, Size() - Vec2{screen.insets.right, screen.insets.top}};
}

void Screen::Resize(int width, int height) {
  detail::SetScreenSize(width, height);
  if (Display* display = Display::Current()) display->Resize(width, height);
}

bool Screen::IsWindowed() { return Display::Live(); }

float Screen::DotsPerInch() { return Display::Current() ? Display::Current()->DotsPerInch() : 0; }

void Screen::SetKeepAwake(bool awake) {
  if (Display::Live()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

TexturePtr Screen::Capture() {
  return Display::Current() ? Display::Current()->Capture() : Texture::Create(Width(), Height(), kBlack);
}

void detail::SetScreenSize(int width, int height) {
  // A height of at least 1 keeps Aspect from dividing by zero.
  screen.width = std::max(width, 1);
  screen.height = std::max(height, 1);
}

void detail::ResetScreen(int width, int height) {
  // Replaces the whole record, so insets and a waiting turn from an earlier engine do not carry
  // over.
  screen = {width, height};
  if (height > width) screen.orientation = ScreenOrientation::Portrait;
}

void detail::TurnScreen() {
  const auto wanted = std::exchange(screen.wanted, {});
  if (!wanted) return;
  screen.orientation = *wanted;
  // Going from LandscapeLeft to LandscapeRight changes only the record; at 1920 x 1080, Portrait
  // differs from the present shape and turns the display.
  if (IsPortrait(*wanted) != (screen.height > screen.width)) Display::Turn();
}

}  // namespace engine
