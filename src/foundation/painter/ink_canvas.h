#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/drawing/camera.h"
#include "engine/physics/physics.h"
#include "foundation/painter/brush.h"
#include "foundation/painter/mesh_operator.h"

namespace Kestrowind::Painter {

// One material of a canvas: the texture that it came with, and the copy that takes the strokes.
struct PaintSet {
  std::string mainTextureName = "_MainTex";
  // The renderer's unless set.
  std::shared_ptr<engine::Material> material;
  engine::TexturePtr mainTexture;
  engine::TexturePtr paintMainTexture;
};

// Paints on the textures of the `MeshRenderer` beside it. Erasing stamps the first texture back.
class InkCanvas final : public engine::Component {
 public:
  // Chooses the sets to paint; without one, all are.
  using Selector = std::function<bool(const PaintSet&)>;
  using CameraRef = engine::Ref<engine::Camera>;
  // Without a brush a stroke is logged and answers false.
  using BrushArg = const std::optional<Brush>&;

  void Initalize();
  void ResetPaint();

  bool PaintUVDirect(BrushArg brush, engine::Vec2 uv, const Selector& selector = {});
  bool PaintNearestTriangleSurface(BrushArg brush, engine::Vec3 worldPoint, const Selector& selector = {},
                                   CameraRef camera = {});
  bool Paint(BrushArg brush, engine::Vec3 worldPoint, const Selector& selector = {}, CameraRef camera = {});
  bool Paint(BrushArg brush, const engine::RaycastHit& hit, const Selector& selector = {});

  bool EraseUVDirect(BrushArg brush, engine::Vec2 uv, const Selector& selector = {});
  bool EraseNearestTriangleSurface(BrushArg brush, engine::Vec3 worldPoint, const Selector& selector = {},
                                   CameraRef camera = {});
  bool Erase(BrushArg brush, engine::Vec3 worldPoint, const Selector& selector = {}, CameraRef camera = {});
  bool Erase(BrushArg brush, const engine::RaycastHit& hit, const Selector& selector = {});

  // Null when no material has that name.
  engine::TexturePtr GetMainTexture(const std::string& materialName);
  engine::TexturePtr GetPaintMainTexture(const std::string& materialName);
  void SetPaintMainTexture(const std::string& materialName, engine::TexturePtr texture);

  // Null, after a log line, when the object has no mesh.
  const MeshOperator* GetMeshOperator() const;

  // False leaves the set-up to `Initalize`.
  bool setOnAwake = true;
  // One for each material, in the renderer's order; missing ones are added.
  std::vector<PaintSet> PaintDatas;
  // Shows the last eraser in the top left corner of the screen.
  bool eraserDebug = false;

  engine::Event<InkCanvas&> OnCanvasAttached, OnInitializedStart, OnInitializedAfter, OnPaintEnd;
  // A listener may change the brush for this one stamp.
  engine::Event<InkCanvas&, Brush&> OnPaintStart;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnAwake();
  void OnStart();
  PaintSet* SetNamed(const std::string& materialName);
  std::optional<engine::Vec2> UVAt(engine::Vec3 localPoint, const CameraRef& camera) const;
  engine::Vec3 ToLocal(engine::Vec3 worldPoint) const;
  bool Erasing(const std::function<bool()>& paint);
  Brush EraserFor(const Brush& brush, const PaintSet& set, engine::Vec2 uv);
  void ShowEraser(const engine::TexturePtr& eraser);
  static void Stamp(const Brush& brush, engine::Vec2 uv, engine::Texture& canvas);

  bool eraseFlag = false;
  std::optional<MeshOperator> meshOperator;
  engine::Ref<engine::Object> debugEraserMainView;
};

}  // namespace Kestrowind::Painter
