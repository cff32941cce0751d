/*
 * Paints strokes into copies of a renderer's textures, and erases by stamping the first textures
 * back. Set-up pairs materials with paint sets, remembers their textures and copies the mesh; then
 * `ResetPaint` makes the copies that take the strokes. A stroke given as a hit or a world point is
 * turned into a texture coordinate, if need be through the mesh and a camera, and ends in
 * `PaintUVDirect`, which stamps the chosen sets. Erasing runs the same path with `eraseFlag`
 * raised.
 */
#include "foundation/painter/ink_canvas.h"

#include "engine/core/log.h"
#include "engine/objects/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "foundation/painter/shaders.h"
#include "foundation/painter/texture_utils.h"

namespace Kestrowind::Painter {
namespace {

// Brush and pattern variants share a keyword because `Stamp` passes the choice between them
// separately, in `_UseDrawTex`.
const char* BlendKeyword(ColorBlendType blending) {
  switch (blending) {
    case ColorBlendType::UseBrush:
    case ColorBlendType::UsePattern:
      return "PAINTER_COLOR_BLEND_USE_BRUSH";
    case ColorBlendType::NeutralBrush:
    case ColorBlendType::NeutralPattern:
      return "PAINTER_COLOR_BLEND_NEUTRAL";
    case ColorBlendType::AlphaOnly:
      return "PAINTER_COLOR_BLEND_ALPHA_ONLY";
    case ColorBlendType::EraseByAlpha:
      return "PAINTER_COLOR_BLEND_ERASE_BY_ALPHA";
    default:
      return "PAINTER_COLOR_BLEND_USE_CONTROL";
  }
}

// Gives the scale (x, y) and offset (z, w) that lead from the stamp's square to the brush texture.
// A square brush on a 200 by 100 canvas has r = 0.5, so x is doubled and shifted by -0.5: the
// brush fills the stamp from 0.25 to 0.75, half the width, and looks square again. The scale is
// never below 1, so the brush shrinks along one axis and does not outgrow the stamp.
engine::Vec4 TilingOffset(const Brush& brush, const engine::Texture& canvas) {
  if (!brush.AutoBrushRatio) return {1, 1, 0, 0};
  const auto aspect = [](const engine::Texture& texture) {
    return static_cast<float>(texture.Width()) / texture.Height();
  };
  const float r = aspect(*brush.BrushTexture) / aspect(canvas);
  return r < 1 ? engine::Vec4{1 / r, 1, (1 - 1 / r) / 2, 0} : engine::Vec4{1, r, 0, (1 - r) / 2};
}

}  // namespace

void InkCanvas::Awake() {
  if (setOnAwake) OnAwake();
}

void InkCanvas::Start() {
  if (setOnAwake) OnStart();
}

void InkCanvas::OnDestroy() {
  engine::Log::Debug("InkCanvas has been destroyed.");
  engine::Destroy(debugEraserMainView);
}

void InkCanvas::Initalize() {
  OnAwake();
  OnStart();
}

void InkCanvas::OnAwake() {
  // Runs before the sets are matched with materials, so a listener can still change `PaintDatas`.
  OnCanvasAttached.Invoke(*this);
  const auto renderer = Owner().Get<engine::MeshRenderer>();
  for (size_t i = 0; renderer && i < renderer->materials.size(); ++i) {
    auto& material = renderer->materials[i];
    // Strokes must not show on everything else that uses the asset.
    if (!material->AssetKey().empty()) material = std::make_shared<engine::Material>(*material);
    // The loop goes up one by one, so adding a single set here is enough to keep index and
    // material in step.
    if (i == PaintDatas.size()) PaintDatas.emplace_back();
    if (!PaintDatas[i].material) PaintDatas[i].material = material;
  }
  for (PaintSet& set : PaintDatas) {
    const auto texture = set.material ? set.material->GetTexture(set.mainTextureName) : nullptr;
    // After an earlier set-up the material already holds the painted copy. Taking that as the
    // first texture would make old strokes permanent, and erasing would bring them back.
    if (texture && texture != set.paintMainTexture) set.mainTexture = texture;
  }
  if (renderer && renderer->mesh) {
    // The operator keeps its own copy of the mesh, so later changes to the mesh count only after
    // another set-up. Without a mesh, strokes by texture coordinate still work.
    meshOperator.emplace(renderer->mesh);
  } else {
    engine::Log::Warning(
        "Sometimes if the MeshFilter or SkinnedMeshRenderer does not exist in the component part does not work "
        "correctly.");
  }
}

void InkCanvas::OnStart() {
  OnInitializedStart.Invoke(*this);
  ResetPaint();
}

// Drops the strokes by copying the first texture anew. Set and material must share the new copy,
// or strokes would land on a texture that is not shown.
void InkCanvas::ResetPaint() {
  for (PaintSet& set : PaintDatas) {
    if (set.mainTexture) {
      set.paintMainTexture = set.material->textures[set.mainTextureName] = set.mainTexture->Copy();
      // The blends write colours that are not multiplied by their alpha.
      set.paintMainTexture->premultiplied = false;
    } else {
      engine::Log::Warning("To take advantage of the main texture paint must set main texture to materials.");
    }
  }
  OnInitializedAfter.Invoke(*this);
}

bool InkCanvas::PaintUVDirect(BrushArg brush, engine::Vec2 uv, const Selector& selector) {
  if (!brush) {
    engine::Log::Error("Do not set the brush.");
    return false;
  }
  Brush stamp = brush->Clone();
  OnPaintStart.Invoke(*this, stamp);
  for (const PaintSet& set : PaintDatas) {
    // The brush texture is tested after `OnPaintStart`, since a listener may have set or removed
    // it.
    if (!stamp.BrushTexture || !set.paintMainTexture || (selector && !selector(set))) continue;
    // An eraser is made for each set, because it carries a piece of that set's own first texture.
    Stamp(eraseFlag ? EraserFor(stamp, set, uv) : stamp, uv, *set.paintMainTexture);
  }
  OnPaintEnd.Invoke(*this);
  // True means that there was a brush, even if every set was passed over.
  return true;
}

void InkCanvas::Stamp(const Brush& brush, engine::Vec2 uv, engine::Texture& canvas) {
  // Loaded once and shared by all canvases, so each stroke has to write every value that may
  // differ. `_Reach` is not written here and must come with the loaded material.
  static engine::Material paintMainMaterial = Shaders::LoadMaterial("Kestrowind.Painter.PaintMain");
  engine::Material& material = paintMainMaterial;
  material.textures = {{"_Brush", brush.BrushTexture}, {"_DrawTex", brush.PatternTexture}};
  material.vectors["_PaintUV"] = {uv.x, uv.y};
  material.vectors["_TilingOffset"] = TilingOffset(brush, canvas);
  material.floats["_UseDrawTex"] =
      brush.ColorBlending == ColorBlendType::UsePattern || brush.ColorBlending == ColorBlendType::NeutralPattern;
  material.floats["_BrushScale"] = brush.Scale();
  material.floats["_BrushRotate"] = brush.RotateAngle;
  material.colors["_ControlColor"] = brush.Color;
  // Replaces the whole set of keywords, so the blend of the last stroke does not linger.
  material.keywords = {BlendKeyword(brush.ColorBlending)};
  Shaders::PaintMain(material, canvas);
  // The static material outlives the stroke and would otherwise hold on to the brush's textures.
  material.textures.clear();
}

// Builds a brush whose ink is the part of the first texture under the stamp. `UseBrush` takes the
// colour from that ink alone, and white, being opaque, leaves its cover unreduced.
Brush InkCanvas::EraserFor(const Brush& brush, const PaintSet& set, engine::Vec2 uv) {
  Brush eraser = brush.Clone();
  eraser.BrushTexture = engine::Texture::Create(brush.BrushTexture->Width(), brush.BrushTexture->Height());
  eraser.PatternTexture = nullptr;
  eraser.Color = engine::kWhite;
  eraser.ColorBlending = ColorBlendType::UseBrush;
  GrabArea::Clip(brush.BrushTexture, brush.Scale(), set.mainTexture, uv, brush.RotateAngle, GrabTextureWrapMode::Clamp,
                 eraser.BrushTexture);
  if (eraserDebug) ShowEraser(eraser.BrushTexture);
  return eraser;
}

void InkCanvas::ShowEraser(const engine::TexturePtr& eraser) {
  // The view is built at the first erasing and reused; `OnDestroy` removes it.
  if (!debugEraserMainView) {
    debugEraserMainView = engine::Object::Create("debugEraserMainView");
    const engine::Node view = engine::Node(debugEraserMainView).With<engine::Canvas>(engine::Canvas::Mode::Overlay);
    view.Child("eraser")
        .Anchor(engine::anchor::kTopLeft)
        .Pivot(engine::anchor::kTopLeft)
        .Size(100, 100)
        .With<engine::Image>();
  }
  debugEraserMainView->GetInChildren<engine::Image>()->SetTexture(eraser);
}

// Trusts the hit's texture coordinate only with a mesh collider; for other colliders it searches
// from the hit point.
bool InkCanvas::Paint(BrushArg brush, const engine::RaycastHit& hit, const Selector& selector) {
  if (!hit.collider) return false;
  if (hit.collider.As<engine::MeshCollider>()) return PaintUVDirect(brush, hit.textureCoord, selector);
  engine::Log::Warning("If you want to paint using a RaycastHit, need set MeshCollider for object.");
  return PaintNearestTriangleSurface(brush, hit.point, selector);
}

// Looks first for a triangle that holds the point and falls back to the nearest surface if there
// is none. The mesh is checked up front because `UVAt` reads the operator without a test.
bool InkCanvas::Paint(BrushArg brush, engine::Vec3 worldPoint, const Selector& selector, CameraRef camera) {
  if (!GetMeshOperator()) return false;
  if (const auto uv = UVAt(ToLocal(worldPoint), camera)) return PaintUVDirect(brush, *uv, selector);
  engine::Log::Warning("Could not get the point on the surface.");
  return PaintNearestTriangleSurface(brush, worldPoint, selector, camera);
}

bool InkCanvas::PaintNearestTriangleSurface(BrushArg brush, engine::Vec3 worldPoint, const Selector& selector,
                                            CameraRef camera) {
  if (!GetMeshOperator()) return false;
  const auto uv = UVAt(meshOperator->NearestLocalSurfacePoint(ToLocal(worldPoint)), camera);
  return uv && PaintUVDirect(brush, *uv, selector);
}

// Only x and y go through the object's transform; z is just shifted, so a point at z = 5 on an
// object at z = 3 gets 2.
engine::Vec3 InkCanvas::ToLocal(engine::Vec3 worldPoint) const {
  return {Owner().ToLocal(worldPoint.Xy()), worldPoint.z - Owner().Position().z};
}

std::optional<engine::Vec2> InkCanvas::UVAt(engine::Vec3 localPoint, const CameraRef& camera) const {
  // The right-hand matrix applies first: local to world, then world to clip space. Without a
  // camera the main one is used.
  const engine::Mat4 toClip =
      (camera ? camera : engine::Camera::Main())->WorldToClip() * engine::Mat4::From(Owner().LocalToWorld());
  engine::Vec2 uv;
  return meshOperator->LocalPointToUV(localPoint, toClip, uv) ? std::optional(uv) : std::nullopt;
}

// `PaintUVDirect` reads the flag, so any way of painting can erase. It must be lowered again, or
// later strokes would erase as well.
bool InkCanvas::Erasing(const std::function<bool()>& paint) {
  eraseFlag = true;
  const bool erased = paint();
  eraseFlag = false;
  return erased;
}

bool InkCanvas::EraseUVDirect(BrushArg brush, engine::Vec2 uv, const Selector& selector) {
  return Erasing([&] { return PaintUVDirect(brush, uv, selector); });
}

bool InkCanvas::EraseNearestTriangleSurface(BrushArg brush, engine::Vec3 worldPoint, const Selector& selector,
                                            CameraRef camera) {
  return Erasing([&] { return PaintNearestTriangleSurface(brush, worldPoint, selector, camera); });
}

bool InkCanvas::Erase(BrushArg brush, engine::Vec3 worldPoint, const Selector& selector, CameraRef camera) {
  return Erasing([&] { return Paint(brush, worldPoint, selector, camera); });
}

bool InkCanvas::Erase(BrushArg brush, const engine::RaycastHit& hit, const Selector& selector) {
  return Erasing([&] { return Paint(brush, hit, selector); });
}

// Ignores the instance suffix on both sides, so "Ink" also finds "Ink (Instance)". Of equal names
// the first wins. The pointer leads into `PaintDatas` and does not outlast a change to that list's
// size.
PaintSet* InkCanvas::SetNamed(const std::string& materialName) {
  const auto plain = [](const std::string& name) { return engine::Replace(name, " (Instance)", ""); };
  for (PaintSet& set : PaintDatas) {
    if (set.material && plain(set.material->name) == plain(materialName)) return &set;
  }
  return nullptr;
}

engine::TexturePtr InkCanvas::GetMainTexture(const std::string& materialName) {
  const PaintSet* set = SetNamed(materialName);
  return set ? set->mainTexture : nullptr;
}

engine::TexturePtr InkCanvas::GetPaintMainTexture(const std::string& materialName) {
  const PaintSet* set = SetNamed(materialName);
  return set ? set->paintMainTexture : nullptr;
}

void InkCanvas::SetPaintMainTexture(const std::string& materialName, engine::TexturePtr texture) {
  PaintSet* set = SetNamed(materialName);
  if (!set) return engine::Log::Error("Failed to set texture.");
  // `mainTexture` stays as it was, so erasing still brings that back, and `ResetPaint` replaces
  // the texture given here.
  set->paintMainTexture = set->material->textures[set->mainTextureName] = std::move(texture);
}

const MeshOperator* InkCanvas::GetMeshOperator() const {
  if (meshOperator) return &*meshOperator;
  engine::Log::Error(
      "To take advantage of the features must Mesh filter or Skinned mesh renderer component associated Mesh.");
  return nullptr;
}

}  // namespace Kestrowind::Painter
