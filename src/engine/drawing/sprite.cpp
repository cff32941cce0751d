/*
 * Builds a sprite from a bare texture, and gives empty sprites one shared static `Data` of
 * defaults for the getters to read.
 */
#include "engine/drawing/sprite.h"

namespace engine {

Sprite Sprite::FromTexture(TexturePtr texture, Vec2 pivot) {
  if (!texture) return {};
  const Vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Sprite({.texture = std::move(texture), .size = size, .pivot = pivot});
}

const Sprite::Data& Sprite::Get() const {
  static const Data empty;
  return _data ? *_data : empty;
}

}  // namespace engine
