#pragma once

#include "engine/drawing/texture.h"

struct TextureUtils final {
  // Draws `target` over `dest`, and answers `dest`.
  static engine::TexturePtr MergeTexture(engine::TexturePtr dest, engine::TexturePtr target);
  static engine::TexturePtr ToTexutre2D(const engine::TexturePtr& renderTexture) { return renderTexture->Copy(); }
  // Bilinear, sampled at the new pixels' corners.
  static engine::TexturePtr ScaleTexture(const engine::TexturePtr& source, int targetWidth, int targetHeight);
};

// Keeps a picture of the board in the data folder.
class SaveUtils final {
 public:
  static SaveUtils& Instance();

  void SaveTexture(const engine::TexturePtr& mainTexture, const engine::TexturePtr& coverTexture) const;
  // Draws on `mainTexture`.
  void OnSaveTexture(const engine::TexturePtr& mainTexture, const engine::TexturePtr& coverTexture) const;
};

// A copy of the board's picture to draw on; null, after a log line, when there is none.
engine::TexturePtr WorkingCopyOf(const engine::TexturePtr& mainTexture);
