/*
 * Does the work of the painter's shaders on the processor, pixel by pixel. The public functions
 * read their inputs from a material by name and write into the given texture. `Shade` walks the
 * pixels for them; painting goes through `Stamp`, which finds the ink under a pixel and hands it
 * to the blend that the keywords choose. Named values are read with `at`, so the caller must set
 * them beforehand.
 */
#include "foundation/painter/shaders.h"

#include "engine/assets/assets.h"

namespace Kestrowind::Painter::Shaders {
namespace {

using engine::Color;
using engine::Vec2;

// Maps a stamp's own coordinates, from 0 to 1, to those of the canvas.
engine::Affine StampToCanvas(const engine::Material& material, const char* centre, const char* scale,
                             const char* angle) {
  const engine::Vec4 uv = material.vectors.at(centre);
  const Vec2 across =
      Vec2::FromAngle(material.floats.at(angle)) * (2 * material.floats.at(scale) * material.floats.at("_Reach"));
  const Vec2 up{-across.y, across.x};
  // Puts the stamp's middle, (0.5, 0.5), on the centre. With a scale of 0.1, a `_Reach` of 0.5 and
  // no rotation, a side is 0.1 long, so a centre of 0.5 gives 0.45 to 0.55.
  return {across, up, Vec2{uv.x, uv.y} - (across + up) / 2};
}

constexpr engine::Rect kUnitSquare{{0, 0}, {1, 1}};

// Calls `shade(uv, pixel)` for the pixels within `area`, which is given in texture coordinates.
void Shade(engine::Texture& texture, engine::Rect area, auto shade) {
  // Cuts off what hangs over the border, so no pixel outside the texture is touched.
  area = area.Intersection(kUnitSquare);
  if (area.Empty()) return;
  const int width = texture.Width(), height = texture.Height();
  // Rounds outwards to include pixels touched in part: 0.451 to 0.549 of 100 pixels gives 45 up
  // to, but not including, 55.
  const int left = static_cast<int>(area.min.x * width), right = static_cast<int>(std::ceil(area.max.x * width));
  const int bottom = static_cast<int>(area.min.y * height), top = static_cast<int>(std::ceil(area.max.y * height));
  const auto pixels = texture.EditPixels({left, bottom, right - left, top - bottom});
  const Vec2 texel{1.f / width, 1.f / height};
  for (int y = bottom; y < top; ++y) {
    // Half a pixel is added to shade at pixel centres. Indices count from the start of the whole
    // texture, not of the edited area, and run row by row, which `MergeTexture` relies on.
    for (int x = left; x < right; ++x) shade(Vec2{x + 0.5f, y + 0.5f} * texel, pixels[y * width + x]);
  }
}

// Mixes colours that are not multiplied by alpha. A cover of 0.5 over an alpha of 0.5 gives an
// alpha of 0.75, and the paint takes 0.5 / 0.75, two thirds, of the colour. The test for zero
// avoids dividing by it.
engine::Pixel Over(engine::Pixel below, Color paint, float cover) {
  const Color base = below.ToColor();
  const float alpha = cover + base.a * (1 - cover);
  return alpha > 0 ? engine::Pixel::From(engine::Lerp(base, paint, cover / alpha).WithAlpha(alpha)) : below;
}

// Calls `blend(pixel, ink, cover)` wherever the brush has ink.
void Stamp(const engine::Material& material, engine::Texture& canvas, auto blend) {
  const engine::Affine toCanvas = StampToCanvas(material, "_PaintUV", "_BrushScale", "_BrushRotate");
  const engine::Vec4 tiling = material.vectors.at("_TilingOffset");
  // Read from the right: canvas to stamp first, then stamp to brush texture.
  const engine::Affine toBrush =
      engine::Affine{{tiling.x, 0}, {0, tiling.y}, {tiling.z, tiling.w}} * toCanvas.Inverse();
  const engine::TexturePtr brush = material.GetTexture("_Brush");
  const engine::TexturePtr pattern = material.floats.at("_UseDrawTex") > 0 ? material.GetTexture("_DrawTex") : nullptr;
  const auto shape = brush->Pixels();
  const int width = brush->Width(), height = brush->Height();
  Shade(canvas, toCanvas.BoundsOf(kUnitSquare), [&](Vec2 uv, engine::Pixel& pixel) {
    const Vec2 at = toBrush * uv;
    // The bounds of a turned stamp include corners outside it. Refusing 1 itself also keeps the
    // index below within the brush.
    if (at.x < 0 || at.y < 0 || at.x >= 1 || at.y >= 1) return;
    const engine::Pixel ink = shape[static_cast<int>(at.y * height) * width + static_cast<int>(at.x * width)];
    // The cover comes from the brush's alpha even when a pattern gives the colour.
    if (ink.a > 0) blend(pixel, pattern ? engine::Pixel::From(pattern->Sample(uv)) : ink, ink.a * (1.f / 255));
  });
}

}  // namespace

// Returns a copy, so values set by the caller do not change the asset.
engine::Material LoadMaterial(const std::string& name) {
  return *engine::Assets::Get<std::shared_ptr<engine::Material>>(name);
}

void PaintMain(const engine::Material& material, engine::Texture& canvas) {
  using engine::Pixel;
  const Color control = material.colors.at("_ControlColor");
  const auto uses = [&](const std::string& blend) {
    return material.keywords.contains("PAINTER_COLOR_BLEND_" + blend);
  };
  if (uses("ERASE_BY_ALPHA")) {
    Stamp(material, canvas, [&](Pixel& pixel, Pixel, float cover) {
      // Takes alpha away and leaves the colour: 200 with a cover of 0.5 and full control alpha
      // becomes 72. The lower bound matters because a negative float does not fit the unsigned
      // byte.
      pixel.a = static_cast<uint8_t>(std::max(0.f, pixel.a - 255 * cover * control.a));
    });
  } else if (uses("ALPHA_ONLY")) {
    Stamp(material, canvas, [&](Pixel& pixel, Pixel, float cover) {
      // Moves alpha towards the control's: from 200 towards 127.5 with a cover of 0.5 gives 164
      // after rounding.
      pixel.a = static_cast<uint8_t>(engine::Lerp<float>(pixel.a, 255 * control.a, cover) + 0.5f);
    });
  } else {
    // The share of ink in the colour. The keyword for the control colour is not looked up and ends
    // at 0.
    const float inkShare = uses("USE_BRUSH") ? 1 : uses("NEUTRAL") ? 0.5f : 0;
    Stamp(material, canvas, [&](Pixel& pixel, Pixel ink, float cover) {
      pixel = Over(pixel, engine::Lerp(control, ink.ToColor(), inkShare), cover * control.a);
    });
  }
}

void GrabArea(const engine::Material& material, engine::Texture& destination) {
  // Used the other way round than in `Stamp`: each destination pixel is a place in the stamp and
  // is led to its place on the target.
  const engine::Affine toTarget = StampToCanvas(material, "_ClipUV", "_ClipScale", "_Rotate");
  const engine::TexturePtr clip = material.GetTexture("_ClipTex"), target = material.GetTexture("_TargetTex");
  const bool repeats = material.keywords.contains("WRAP_MODE_REPEAT"),
             clips = material.keywords.contains("WRAP_MODE_CLIP");
  const bool replacesAlpha = material.keywords.contains("ALPHA_REPLACE");
  Shade(destination, kUnitSquare, [&](Vec2 uv, engine::Pixel& pixel) {
    Vec2 at = toTarget * uv;
    // Brings the coordinate back into 0 to 1: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    if (repeats) at -= {std::floor(at.x), std::floor(at.y)};
    Color color = target->Sample(at);
    // Gives the grabbed piece the shape of the clip texture.
    if (replacesAlpha) color.a = clip->Sample(uv).a;
    pixel = engine::Pixel::From(clips && !kUnitSquare.Contains(at) ? engine::kClear : color);
  });
}

void MergeTexture(const engine::Material& material, engine::Texture& destination) {
  const engine::TexturePtr drawing = material.GetTexture("_DrawTex");
  const bool sameSize = drawing->Width() == destination.Width() && drawing->Height() == destination.Height();
  const engine::Pixel* twin = drawing->Pixels().data();
  Shade(destination, kUnitSquare, [&](Vec2 uv, engine::Pixel& pixel) {
    // With equal sizes the pixels are copied one to one without sampling. The pointer must advance
    // for transparent pixels too, or the two textures would fall out of step.
    const engine::Pixel paint = sameSize ? *twin++ : engine::Pixel::From(drawing->Sample(uv));
    if (paint.a > 0) pixel = Over(pixel, paint.ToColor(), paint.a / 255.f);
  });
}

}  // namespace Kestrowind::Painter::Shaders
