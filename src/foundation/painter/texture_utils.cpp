/*
 * Sets up the painter's grab and merge materials and hands them to the shader functions, and reads
 * pixels back as colours or channel means. GrabArea::Clip reuses one material across calls, while
 * TextureUtils::MergeTexture loads one each time. The averages share a single template,
 * instantiated per channel.
 */
#include "foundation/painter/texture_utils.h"

#include "foundation/painter/shaders.h"

namespace Kestrowind::Painter {

void GrabArea::Clip(const engine::TexturePtr& clipTexture, float clipScale, const engine::TexturePtr& target,
                    engine::Vec2 targetUV, float rotateAngle, GrabTextureWrapMode wrapMode,
                    const engine::TexturePtr& destination, bool replaceAlpha) {
  // Loaded on the first call and then shared, so each call must rewrite every property it depends
  // on.
  static engine::Material material = Shaders::LoadMaterial("Kestrowind.Painter.Effective.GrabArea");
  material.textures = {{"_ClipTex", clipTexture}, {"_TargetTex", target}};
  material.floats["_ClipScale"] = clipScale;
  material.floats["_Rotate"] = rotateAngle;
  material.vectors["_ClipUV"] = {targetUV.x, targetUV.y};
  // Assigning the whole set drops the wrap mode of the previous call; inserting alone would let
  // modes pile up.
  material.keywords = {replaceAlpha ? "ALPHA_REPLACE" : "ALPHA_NOT_REPLACE"};
  if (wrapMode == GrabTextureWrapMode::Clamp) material.keywords.insert("WRAP_MODE_CLAMP");
  if (wrapMode == GrabTextureWrapMode::Repeat) material.keywords.insert("WRAP_MODE_REPEAT");
  if (wrapMode == GrabTextureWrapMode::Clip) material.keywords.insert("WRAP_MODE_CLIP");
  Shaders::GrabArea(material, *destination);
  // The static material outlives the call and would otherwise keep its pointers to both textures
  // until the next one.
  material.textures.clear();
}

namespace Util {
namespace {

// Mean of one channel scaled to 0..1: two pixels of 255 and 0 sum to 255, and 255 / 255 / 2 gives
// 0.5.
template <uint8_t engine::Pixel::*channel>
float MeanOf(const engine::Texture& texture) {
  const auto pixels = texture.Pixels();
  // In 32 bits the sum could overflow beyond about 16.8 million pixels.
  uint64_t sum = 0;
#pragma GCC unroll 8
  for (const engine::Pixel& pixel : pixels) sum += pixel.*channel;
  return static_cast<float>(sum / 255.0 / pixels.size());
}

}  // namespace

std::vector<engine::Color> TexturePixelData::GetRenderTexturePixels(const engine::TexturePtr& texture) {
  std::vector<engine::Color> colors;
  for (const engine::Pixel& pixel : texture->Pixels()) colors.push_back(pixel.ToColor());
  return colors;
}

engine::Color TexturePixelData::GetAverageColor(const engine::TexturePtr& texture) {
  using engine::Pixel;
  return {MeanOf<&Pixel::r>(*texture), MeanOf<&Pixel::g>(*texture), MeanOf<&Pixel::b>(*texture),
          GetAverageAlpha(texture)};
}

float TexturePixelData::GetAverageAlpha(const engine::TexturePtr& texture) {
  return MeanOf<&engine::Pixel::a>(*texture);
}

void TextureUtils::MergeTexture(const engine::TexturePtr& destination, const engine::TexturePtr& texture) {
  engine::Material material = Shaders::LoadMaterial("Kestrowind.Painter.MergeTexture");
  material.textures["_DrawTex"] = texture;
  Shaders::MergeTexture(material, *destination);
}

}  // namespace Util
}  // namespace Kestrowind::Painter
