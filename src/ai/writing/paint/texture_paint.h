#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/writing/paint/brush.h"
#include "ai/writing/paint/geometry.h"
#include "engine/objects/component.h"

namespace TheTolvenzaCompany::AIWriting::Paint {

// Stamps a brush into a paint layer of each material of the `MeshRenderer` beside it.
class TexturePaint final : public engine::Component {
 public:
  struct PaintSet {
    // The property that gets the layer.
    std::string mainTextureName = "_MainTex";
    // The renderer's unless set.
    std::shared_ptr<engine::Material> material;
    // What the layer starts from: the material's "_CoverTex".
    engine::TexturePtr mainTexture;
    engine::TexturePtr paintMainTexture;
  };

  // The board calls these; the engine does not.
  void OnAwake();
  void OnStart() { SetRenderTexture(); }
  void Initialize();

  void SetRenderTexture();
  void ReleaseRenderTexture();
  void ResetPaint();
  static engine::TexturePtr SetupRenderTexture(const engine::Texture& base, const std::string& property,
                                               engine::Material& material);

  static void SetPaintMainData(const Brush& brush, engine::Vec2 uv);
  bool PaintUVDirect(const Brush* brush, engine::Vec2 uv);
  // Stamps evenly from just after `preUV` up to `targetUV`. Given both colours, the brush fades between them.
  bool PaintInterpolation(Brush* brush, engine::Vec2 targetUV, engine::Vec2 preUV, int interpolCount,
                          std::optional<engine::Color> c1 = {}, std::optional<engine::Color> c2 = {});

  // Null, after a log line, when the object has no mesh.
  const Utils::MeshOperator* GetMeshOperator() const;

  std::vector<PaintSet> paintSet;

 private:
  void SetMaterial(const engine::MeshRenderer& renderer);
  void SetTexture();
  static void Stamp(const Brush& brush, engine::Vec2 uv, engine::Texture& layer);
  void MeshDataCache(const engine::MeshRenderer& renderer);

  static inline std::optional<engine::Material> paintMainMaterial;
  std::optional<Utils::MeshOperator> meshOperator;
};

}  // namespace TheTolvenzaCompany::AIWriting::Paint
