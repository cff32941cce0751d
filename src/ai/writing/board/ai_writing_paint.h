#pragma once

#include <optional>
#include <string>

#include "ai/writing/board/ai_drawing_draw_mode.h"

// Opens the board, and turns what is drawn on it into a small centred picture.
class AIWritingPaint final : public engine::Component {
 public:
  void InitializePaintBoard() { StartRoutine(InitializePaint()); }
  void InitModeButton() { modeSwitcher->RunMode(*drawMode); }

  // PNG; empty when a texture is missing or the board holds no stroke.
  std::string GetDrawedTexture() const;
  // Draws on `mainTexture`.
  std::string GetConvertedByteTextureData(const engine::TexturePtr& mainTexture,
                                          const engine::TexturePtr& coverTexture) const;

  void SaveTexture() const;
  void ResetBoardTexture() const;
  static void SaveTextureForDebug(const engine::Texture& texture, const std::string&) { texture.EncodePng(); }

  // The paper that the drawing is laid on for the export.
  engine::TexturePtr mainTexture;
  engine::Ref<TheTolvenzaCompany::AIWriting::AIWritingDrawingBoard> board;
  engine::Ref<TheTolvenzaCompany::AIWriting::ColoringModeRunner> modeSwitcher;
  engine::Ref<TheTolvenzaCompany::AIWriting::AIDrawingDrawMode> drawMode;
  int _boardExportTextureWHSize = 128;

 private:
  engine::Routine InitializePaint();
  // None when the drawing holds no stroke.
  std::optional<std::pair<int, int>> OffsetToCentre(const engine::Texture& drawing) const;
};
