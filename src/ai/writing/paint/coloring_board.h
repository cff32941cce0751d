/*
 * Gives callers one place to paint on, reset and look up a quad's textures. Strokes are passed to
 * `texturePaint`, and the quad is found through that component's owner, so the reference must be
 * set before anything else is called. The drawing board adds the step that fills the material,
 * which has to come before the first stroke.
 */
#pragma once

#include <string>
#include <utility>

#include "ai/writing/paint/texture_paint.h"
#include "engine/drawing/graphic.h"

namespace TheTolvenzaCompany::AIWriting::PaintingBoard {

// A picture with a paint layer over it, both in the first material of a quad.
class ColoringBoard : public engine::Component {
 public:
  using Brush = AIWriting::Paint::Brush;
  using TexturePaint = AIWriting::Paint::TexturePaint;

  // Needs a brush it may change: with both colours given, the brush's own colour is overwritten.
  bool Paint(Brush* brush, engine::Vec2 targetUV, engine::Vec2 preUV, int interpolCount,
             std::optional<engine::Color> c1 = {}, std::optional<engine::Color> c2 = {}) {
    return texturePaint->PaintInterpolation(brush, targetUV, preUV, interpolCount, c1, c2);
  }
  bool Paint(const Brush* brush, engine::Vec2 textureCoord) { return texturePaint->PaintUVDirect(brush, textureCoord); }
  void ResetBoardTexture() { texturePaint->ResetPaint(); }

  const engine::Ref<TexturePaint>& currentInkCanvas() const { return texturePaint; }
  const std::string& MainTextureName() const { return mainTextureName; }
  const std::string& CoverTextureName() const { return coverTextureName; }
  engine::MeshRenderer& BoardQuad() const;
  engine::TexturePtr GetMainTexture() const { return BoardMaterial().GetTexture(mainTextureName); }
  // Looked up at each call, because a reset can put a new copy under this name; a pointer kept
  // from earlier would miss later strokes.
  engine::TexturePtr GetCoverTexture() const { return BoardMaterial().GetTexture(coverTextureName); }
  bool IsTargetInkCanvas(const engine::Ref<TexturePaint>& canvas) const { return canvas && canvas == texturePaint; }
  static std::pair<int, int> ConvertCoordToPixel(const engine::Texture& texture, engine::Vec2 textureCoord);

  engine::Ref<TexturePaint> texturePaint;
  std::string mainTextureName = "_MainTex";
  std::string coverTextureName = "_CoverTex";
  // Used just for a new, empty layer; a saved texture keeps its own size.
  std::pair<int, int> boardResolution{512, 512};

 protected:
  // `at` throws if the quad has no material.
  engine::Material& BoardMaterial() const { return *BoardQuad().materials.at(0); }
};

// Draws the paint layer of the board beside it, over the quad.
class CoverRenderer final : public engine::Graphic {
 public:
  void Draw(engine::Painter& painter) const override;
};

}  // namespace TheTolvenzaCompany::AIWriting::PaintingBoard

namespace TheTolvenzaCompany::AIWriting {

class AIWritingDrawingBoard final : public PaintingBoard::ColoringBoard {
 public:
  // Without a saved texture the layer starts clear.
  void InitializeBoard(engine::TexturePtr savedTexture = nullptr);

  engine::TexturePtr boardTexture;
  // What the layer starts from, not the copy that strokes go into.
  engine::TexturePtr paintTexture;

 private:
  void InitializeTexture(engine::TexturePtr savedTexture);
};

}  // namespace TheTolvenzaCompany::AIWriting
