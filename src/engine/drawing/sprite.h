#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/drawing/texture.h"

namespace engine {

// A picture with a size in canvas units and a pivot. Cheap to copy; an empty one tests false.
class Sprite final {
 public:
  struct Data {
    std::string key;
    TexturePtr texture;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    // The edges that an `Image` does not stretch.
    Margins border;
  };

  Sprite() = default;
  explicit Sprite(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}
  explicit Sprite(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

  // From the catalogue. A missing key is logged and gives an empty sprite, as does an empty key, silently.
  static Sprite Named(std::string_view key);
  // One canvas unit to a pixel.
  static Sprite FromTexture(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f});

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Sprite& other) const { return Key() == other.Key() && GetTexture() == other.GetTexture(); }

  const std::string& Key() const { return Get().key; }
  // The key's last part.
  std::string Name() const { return Key().substr(Key().rfind('/') + 1); }
  const TexturePtr& GetTexture() const { return Get().texture; }
  Vec2 Size() const { return Get().size; }
  Vec2 Pivot() const { return Get().pivot; }
  Margins Border() const { return Get().border; }
  // Around the pivot.
  Rect Bounds() const { return {-Size() * Pivot(), Size() - Size() * Pivot()}; }
  const std::shared_ptr<const Data>& Shared() const { return _data; }

 private:
  const Data& Get() const;

  std::shared_ptr<const Data> _data;
};

}  // namespace engine
