#pragma once

#include "engine/drawing/texture.h"

namespace engine {

// Andika, with Noto Sans CJK for the letters it lacks. Lengths are shares of the text's size. For the engine alone.
class Font final {
 public:
  struct Glyph {
    // Null for a blank.
    TexturePtr page;
    Rect uv;
    // From the pen on the baseline.
    Rect bounds;
  };

  static float Advance(char32_t code, bool bold);
  // Drawn for about `pixelSize`, and fattened by `outline` on every side.
  static const Glyph& Get(char32_t code, bool bold, float pixelSize, float outline);
  // Between frames: starts afresh when too many glyphs have gathered.
  static void TrimGlyphs();
  // Between frames: lets go of the full pages that nothing has drawn since then, and of their glyphs.
  static void DropPagesUnusedSince(double time);
};

}  // namespace engine
