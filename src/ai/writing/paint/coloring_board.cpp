/*
 * Joins a quad's material to the paint component. The picture and the starting layer go into the
 * material first, and only then is `TexturePaint` initialised, since it copies its layer out of
 * "_CoverTex". Strokes change that copy, so `paintTexture` keeps its first content.
 */
#include "ai/writing/paint/coloring_board.h"

#include "engine/core/log.h"
#include "engine/drawing/painter.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::AIWriting {
namespace PaintingBoard {

engine::MeshRenderer& ColoringBoard::BoardQuad() const { return *texturePaint->Owner().Get<engine::MeshRenderer>(); }

// Rounds to the nearest whole number: at a width of 512, 0.25 gives 128, while 1 gives 512, one
// past the last column.
std::pair<int, int> ColoringBoard::ConvertCoordToPixel(const engine::Texture& texture, engine::Vec2 textureCoord) {
  engine::Log::Debug("Texture width height : ", texture.Width(), ", ", texture.Height());
  return {std::lrint(textureCoord.x * texture.Width()), std::lrint(textureCoord.y * texture.Height())};
}

void CoverRenderer::Draw(engine::Painter& painter) const {
  const auto board = Owner().Get<ColoringBoard>();
  if (const auto cover = board->GetCoverTexture()) painter.Fill(cover, board->BoardQuad().LocalBounds(), color);
}

}  // namespace PaintingBoard

void AIWritingDrawingBoard::InitializeBoard(engine::TexturePtr savedTexture) {
  InitializeTexture(std::move(savedTexture));
  texturePaint->Initialize();
}

void AIWritingDrawingBoard::InitializeTexture(engine::TexturePtr savedTexture) {
  paintTexture = savedTexture ? savedTexture : engine::Texture::Create(boardResolution.first, boardResolution.second);
  BoardMaterial().textures[mainTextureName] = boardTexture;
  BoardMaterial().textures[coverTextureName] = paintTexture;
}

}  // namespace TheTolvenzaCompany::AIWriting
