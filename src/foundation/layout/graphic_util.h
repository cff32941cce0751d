/*
 * Groups small static helpers for graphics, rectangles and animators. Only UIUtil::SetPivot checks
 * for a null reference, and then does nothing; the others use what they are given directly.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/sprite.h"
#include "engine/objects/object.h"

namespace Kestrowind::InteractiveCore::Utils {

struct GraphicUtil final {
  // For sprites and widgets alike.
  static void SetAlpha(const engine::Ref<engine::Graphic>& graphic, float alpha) { graphic->SetAlpha(alpha); }

  // At the default pixelsPerUnit a pixel becomes one canvas unit.
  static engine::Sprite ConvertTextureToSprite(engine::TexturePtr texture, engine::Vec2 pivot = {0, 0},
                                               float pixelsPerUnit = engine::kCanvasUnitsPerWorldUnit);
};

struct UIUtil final {
  // Leaves the rectangle where it is on the screen.
  static void SetPivot(const engine::Ref<engine::Object>& rectangle, engine::Vec2 pivot);
};

struct AnimatorUtil final {
  // Compares the whole state name, and only on the given layer.
  static bool IsPlaying(const engine::Ref<engine::Animator>& animator, const std::string& state, int layer = 0) {
    return animator->StateName(layer) == state;
  }
};

}  // namespace Kestrowind::InteractiveCore::Utils
