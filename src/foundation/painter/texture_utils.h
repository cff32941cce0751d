#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/drawing/texture.h"

namespace Kestrowind::Painter {

enum class GrabTextureWrapMode { Clamp, Repeat, Clip };

struct GrabArea final {
  // Copies what lies under a stamp of `clipTexture` on `target`; with `replaceAlpha`, in the stamp's shape.
  static void Clip(const engine::TexturePtr& clipTexture, float clipScale, const engine::TexturePtr& target,
                   engine::Vec2 targetUV, float rotateAngle, GrabTextureWrapMode wrapMode,
                   const engine::TexturePtr& destination, bool replaceAlpha = true);
};

namespace Util {

struct TexturePixelData final {
  static std::vector<engine::Color> GetRenderTexturePixels(const engine::TexturePtr& texture);
  static engine::Color GetAverageColor(const engine::TexturePtr& texture);
  static float GetAverageAlpha(const engine::TexturePtr& texture);
};

struct TextureUtils final {
  // Draws `texture` over the whole destination.
  static void MergeTexture(const engine::TexturePtr& destination, const engine::TexturePtr& texture);
};

}  // namespace Util
}  // namespace Kestrowind::Painter
