/*
 * Merges, scales and stores pictures of the board. Merging changes its first argument in place,
 * while scaling builds a new texture, so code that must keep its source goes through WorkingCopyOf
 * first. SaveUtils chains these steps: copy, merge, scale to 512 by 512, and write to the data
 * folder.
 */
#include "ai/writing/board/texture_utils.h"

#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "foundation/painter/shaders.h"
#include "foundation/utils/date_time_utils.h"

engine::TexturePtr TextureUtils::MergeTexture(engine::TexturePtr dest, engine::TexturePtr target) {
  engine::Material material = Kestrowind::Painter::Shaders::LoadMaterial("aiwriting.Painter.MergeTexture");
  // The overlay reaches the shader through the material, under this name.
  material.textures["_DrawTex"] = std::move(target);
  Kestrowind::Painter::Shaders::MergeTexture(material, *dest);
  return dest;
}

engine::TexturePtr TextureUtils::ScaleTexture(const engine::TexturePtr& source, int targetWidth, int targetHeight) {
  std::vector<engine::Pixel> pixels;
  // The cast widens the product before it is formed, so a large size does not overflow int.
  pixels.reserve(static_cast<size_t>(targetWidth) * targetHeight);
  // Float counters make x / targetWidth a fraction: at width 128, x = 32 samples at 0.25, where
  // whole-number division would give 0 for every pixel.
  for (float y = 0; y < targetHeight; ++y) {
    for (float x = 0; x < targetWidth; ++x)
      pixels.push_back(engine::Pixel::From(source->Sample({x / targetWidth, y / targetHeight})));
  }
  return std::make_shared<engine::Texture>(targetWidth, targetHeight, std::move(pixels));
}

engine::TexturePtr WorkingCopyOf(const engine::TexturePtr& mainTexture) {
  if (!mainTexture) {
    engine::Log::Error("MainTexture is null");
    return nullptr;
  }
  engine::Log::Debug("MainTexture Size : ", mainTexture->Width(), ", ", mainTexture->Height());
  // The board goes on using its own texture, so a merge must not draw on that one.
  return mainTexture->Copy();
}

SaveUtils& SaveUtils::Instance() {
  static SaveUtils instance;
  return instance;
}

void SaveUtils::SaveTexture(const engine::TexturePtr& mainTexture, const engine::TexturePtr& coverTexture) const {
  // Without a picture nothing is written; WorkingCopyOf has already logged why.
  if (const auto copy = WorkingCopyOf(mainTexture)) OnSaveTexture(copy, coverTexture);
}

void SaveUtils::OnSaveTexture(const engine::TexturePtr& mainTexture, const engine::TexturePtr& coverTexture) const {
  // Tested again because this method is public and can be called without SaveTexture.
  if (!mainTexture) return engine::Log::Error("Main Render Texture is null");
  const std::string name = DateTimeUtils::ConvertDateTimeToText(DateTimeUtils::Now(), "yyMMddHHmmss") + ".jpg";
  const auto thumbnail = TextureUtils::ScaleTexture(TextureUtils::MergeTexture(mainTexture, coverTexture), 512, 512);
  engine::Files::Write(engine::Application::PersistentDataPath() + "/_SavedFiles/thumbnail_" + name,
                       thumbnail->EncodePng());
}
