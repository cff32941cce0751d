/*
 * Keeps a paint layer for each material and stamps the brush into it on the CPU. `Initialize`
 * finds the materials, takes each one's starting texture and puts a copy of it back as the layer;
 * painting then changes the copy alone, so a reset can start again from the untouched base. The
 * brush's values travel through one static material that all instances share, so they are written
 * just before each stamp.
 */
#include "ai/writing/paint/texture_paint.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::AIWriting::Paint {
namespace {

// What the material "aiwriting.PaintMain" does. Under the brush a pixel takes exactly the brush's colour,
// which the export looks for; only its alpha is blended.
void StampInto(const engine::Material& material, engine::Texture& layer) {
  const engine::Vec2 size{static_cast<float>(layer.Width()), static_cast<float>(layer.Height())};
  const engine::Vec4 uv = material.vectors.at("_PaintUV");
  // The centre and size in pixels: on a 512 layer, u 0.5 and scale 0.05 give a stamp 25.6 wide,
  // from 243.2 to 268.8, so columns 243 to 268 are visited.
  const auto stamp = engine::Rect::Around(engine::Vec2{uv.x, uv.y} * size, size * material.floats.at("_BrushScale"));
  // Keeps the loops within the layer; a stamp wholly outside changes nothing.
  const engine::Rect area = stamp.Intersection({{}, size});
  if (area.Empty()) return;

  const engine::TexturePtr shape = material.GetTexture("_Brush");
  const engine::Color color = material.colors.at("_ControlColor");
  const int left = static_cast<int>(area.min.x), right = static_cast<int>(std::ceil(area.max.x));
  const int bottom = static_cast<int>(area.min.y), top = static_cast<int>(std::ceil(area.max.y));
  const auto pixels = layer.EditPixels({left, bottom, right - left, top - bottom});
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      // The index counts from the layer's first pixel, not from the corner of the edited area.
      engine::Pixel& pixel = pixels[y * layer.Width() + x];
      // Measured from the uncut stamp, so at the layer's edge the shape is cropped and not
      // squeezed. The 0.5 samples at the pixel's middle.
      const float cover = shape->Sample((engine::Vec2{x + 0.5f, y + 0.5f} - stamp.min) / stamp.Size()).a * color.a;
      // Taking the larger alpha keeps overlapping stamps from building up: 0.3 over 0.5 stays 0.5.
      // Nothing is ever erased this way.
      if (cover > 0) pixel = engine::Pixel::From(color.WithAlpha(std::max(cover, pixel.a / 255.f)));
    }
  }
}

bool HasBrush(const Brush* brush) {
  if (!brush) engine::Log::Error("Do not set the brush.");
  return brush;
}

}  // namespace

// The order matters: `SetTexture` reads through the materials that `SetMaterial` fills in.
void TexturePaint::OnAwake() {
  const engine::MeshRenderer& renderer = *Owner().Get<engine::MeshRenderer>();
  SetMaterial(renderer);
  SetTexture();
  MeshDataCache(renderer);
}

void TexturePaint::Initialize() {
  OnAwake();
  SetRenderTexture();
}

void TexturePaint::SetMaterial(const engine::MeshRenderer& renderer) {
  // Looked up until found once, then kept as a copy, so the values set for a stamp don't end up in
  // the asset. If it is not found, `Stamp` does nothing.
  if (const auto resource = paintMainMaterial
                                ? nullptr
                                : engine::Assets::Find<std::shared_ptr<engine::Material>>("aiwriting.PaintMain")) {
    paintMainMaterial = *resource;
    engine::Log::Debug("Load the PaintMain Material");
  }
  for (size_t i = 0; i < renderer.materials.size(); ++i) {
    // `at` throws if the renderer has more materials than `paintSet` has entries. A set beyond the
    // renderer's materials must bring its own.
    if (!paintSet.at(i).material) paintSet[i].material = renderer.materials[i];
  }
}

void TexturePaint::SetTexture() {
  for (PaintSet& set : paintSet) {
    // A set whose material lacks the named property gets no base here, and so no layer unless one
    // was given.
    if (set.material->textures.contains(set.mainTextureName)) set.mainTexture = set.material->GetTexture("_CoverTex");
  }
}

void TexturePaint::MeshDataCache(const engine::MeshRenderer& renderer) {
  if (renderer.mesh) {
    meshOperator.emplace(renderer.mesh);
  } else {
    engine::Log::Warning(
        "Sometimes if the MeshFilter or SkinnedMeshRenderer does not exist in the component part does not work "
        "correctly");
  }
}

void TexturePaint::SetRenderTexture() {
  for (PaintSet& set : paintSet) {
    if (set.mainTexture) {
      set.paintMainTexture = SetupRenderTexture(*set.mainTexture, set.mainTextureName, *set.material);
    } else {
      engine::Log::Warning("To take advantage of the main texture paint must set main texture to materials");
    }
  }
}

engine::TexturePtr TexturePaint::SetupRenderTexture(const engine::Texture& base, const std::string& property,
                                                    engine::Material& material) {
  // Both the material and the set hold this same copy, so a stamp shows without further
  // assignment.
  return material.textures[property] = base.Copy();
}

void TexturePaint::ReleaseRenderTexture() {
  for (PaintSet& set : paintSet) set.paintMainTexture = nullptr;
}

// Goes back to the base texture, which is the sated picture if the board was opened with one, not
// to an empty layer.
void TexturePaint::ResetPaint() {
  ReleaseRenderTexture();
  SetRenderTexture();
}

void TexturePaint::SetPaintMainData(const Brush& brush, engine::Vec2 uv) {
  if (!paintMainMaterial) return;
  paintMainMaterial->vectors["_PaintUV"] = {uv.x, uv.y};
  paintMainMaterial->textures["_Brush"] = brush.BrushTexture;
  paintMainMaterial->floats["_BrushScale"] = brush.Scale;
  paintMainMaterial->colors["_ControlColor"] = brush.Color;
}

void TexturePaint::Stamp(const Brush& brush, engine::Vec2 uv, engine::Texture& layer) {
  if (!paintMainMaterial) return;
  SetPaintMainData(brush, uv);
  StampInto(*paintMainMaterial, layer);
  // Lets go of the brush's texture, which the static material would otherwise keep alive.
  paintMainMaterial->textures.clear();
}

bool TexturePaint::PaintUVDirect(const Brush* brush, engine::Vec2 uv) {
  if (!HasBrush(brush)) return false;
  for (const PaintSet& set : paintSet) {
    if (!brush->BrushTexture) engine::Log::Error("Brush Texture is null");
    if (!set.paintMainTexture) engine::Log::Error("Paint Main Texture is null");
    if (!brush->BrushTexture || !set.paintMainTexture) {
      engine::Log::Error("Brush Texture, paintMainTexture may be null");
      // Ends at the first set that can't be painted, though earlier sets already have their stamp.
      // `PaintInterpolation` skips such a set and still returns true.
      return false;
    }
    Stamp(*brush, uv, *set.paintMainTexture);
  }
  return true;
}

bool TexturePaint::PaintInterpolation(Brush* brush, engine::Vec2 targetUV, engine::Vec2 preUV, int interpolCount,
                                      std::optional<engine::Color> c1, std::optional<engine::Color> c2) {
  if (!HasBrush(brush)) return false;
  for (const PaintSet& set : paintSet) {
    if (!brush->BrushTexture || !set.paintMainTexture) continue;
    // Starts at 1 because `preUV` was stamped by the step before: a count of 3 gives t of 1/3, 2/3
    // and 1. A count of 0 stamps nothing.
    for (int i = 1; i <= interpolCount; ++i) {
      const float t = static_cast<float>(i) / interpolCount;
      // Writes to the caller's brush, which is left with `c2`.
      if (c1 && c2) brush->Color = engine::Lerp(*c1, *c2, t);
      Stamp(*brush, engine::Lerp(preUV, targetUV, t), *set.paintMainTexture);
    }
  }
  return true;
}

// The pointer leads into this component, and `Initialize` rebuilds what is there, so don't keep
// it.
const Utils::MeshOperator* TexturePaint::GetMeshOperator() const {
  if (meshOperator) return &*meshOperator;
  engine::Log::Error(
      "To take advantage of the features must Mesh Filter or Skinned mesh renderer component associated Mesh.");
  return nullptr;
}

}  // namespace TheTolvenzaCompany::AIWriting::Paint
