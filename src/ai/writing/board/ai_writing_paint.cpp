/*
 * Turns the drawing into a PNG of fixed size with the strokes in the middle. The export merges the
 * cover over a copy of the paper, scales it, finds the strokes by the pen's colour and copies the
 * pixels, shifted, onto a white canvas. An empty string stands for a failed export, so callers
 * must test for it.
 */
#include "ai/writing/board/ai_writing_paint.h"

#include "ai/writing/board/texture_utils.h"
#include "engine/core/log.h"
#include "engine/routines/wait.h"

engine::Routine AIWritingPaint::InitializePaint() {
  board->InitializeBoard();
  co_await engine::NextFrame();
  InitModeButton();
}

std::string AIWritingPaint::GetDrawedTexture() const {
  // The merge draws into its first argument, so it gets a copy and the paper stays unmarked for
  // the next export.
  const auto paper = WorkingCopyOf(mainTexture);
  return paper ? GetConvertedByteTextureData(paper, board->GetCoverTexture()) : "";
}

std::string AIWritingPaint::GetConvertedByteTextureData(const engine::TexturePtr& paper,
                                                        const engine::TexturePtr& coverTexture) const {
  if (!paper) {
    engine::Log::Error("Main Render Texture is null");
    return "";
  }
  constexpr int kMargin = 20, kDroppedEdge = 3;
  // The default size of 128 gives a canvas of 128 + 2 * 20 = 168 pixels a side.
  const int size = _boardExportTextureWHSize, canvasSize = size + 2 * kMargin;
  const auto drawing = TextureUtils::ScaleTexture(TextureUtils::MergeTexture(paper, coverTexture), size, size);
  const auto offset = OffsetToCentre(*drawing);
  // A blank board is no drawing of any letter.
  if (!offset) return "";
  const auto [offX, offY] = *offset;

  const auto canvas = engine::Texture::Create(canvasSize, canvasSize, engine::kWhite);
  const auto pixels = canvas->EditPixels();
  for (int y = kDroppedEdge; y <= size - kDroppedEdge; ++y) {
    for (int x = kDroppedEdge; x <= size - kDroppedEdge; ++x) {
      const int toX = x + kMargin + offX, toY = y + kMargin + offY;
      // The shift can push empty paper off the canvas: an offset of 59 takes x = 125 to 204. Such
      // pixels must be skipped, or the index would hit another row or leave the buffer.
      if (std::min(toX, toY) >= 0 && std::max(toX, toY) < canvasSize)
        pixels[toY * canvasSize + toX] = drawing->At(x, y);
    }
  }
  return canvas->EncodePng();
}

std::optional<std::pair<int, int>> AIWritingPaint::OffsetToCentre(const engine::Texture& drawing) const {
  const int size = _boardExportTextureWHSize;
  const engine::Pixel line = engine::Pixel::From(drawMode->lineColor);
  int minX = -1, maxX = -1, minY = -1, maxY = -1;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Only the pen's exact colour counts, so edge pixels blended by the scaling do not widen the
      // box.
      if (drawing.At(x, y) != line) continue;
      if (minX < 0 || x < minX) minX = x;
      // Rows come in rising order, so the first hit is the lowest y and the last hit the highest;
      // x has to be compared.
      if (minY < 0) minY = y;
      maxX = std::max(maxX, x);
      maxY = y;
    }
  }
  if (minX < 0) return std::nullopt;
  // Half the free space, less the present start. With size 128 and strokes from x = 10 to 50, (128
  // + 10 - 50) / 2 - 10 = 34 moves them to 44 to 84.
  return std::pair((size + minX - maxX) / 2 - minX, (size + minY - maxY) / 2 - minY);
}

void AIWritingPaint::SaveTexture() const {
  SaveUtils::Instance().SaveTexture(board->GetMainTexture(), board->GetCoverTexture());
}

void AIWritingPaint::ResetBoardTexture() const {
  if (board) board->ResetBoardTexture();
}
