#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/drawing/texture.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

std::string ToText(ScreenOrientation orientation);

// Sizes are pixels.
class Screen final {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  static float Aspect() { return Size().x / Size().y; }
  // Whether the app shows a window on the desktop, rather than drawing for itself alone.
  static bool IsWindowed();
  // Of the monitor that shows the window; 0 when it is not known, as without a window.
  static float DotsPerInch();
  static void Resize(int width, int height);

  // A desktop has no notch, so this is the whole screen unless insets are set.
  static Rect SafeArea();
  static void SetSafeInsets(Margins insets);

  static ScreenOrientation Orientation();
  // Turns the window, at the start of the next frame.
  static void SetOrientation(ScreenOrientation orientation);
  static void SetKeepAwake(bool awake);

  // Draws the scene as it is now and reads it back. Black when nothing is being drawn.
  static TexturePtr Capture();
};

}  // namespace engine
