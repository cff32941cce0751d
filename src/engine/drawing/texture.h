#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// Alpha is straight, not multiplied into the colour.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A picture in memory; row 0 is the bottom one. It also serves as a render texture: paint into
// `EditPixels`, and only the part named goes to the graphics card again.
class Texture final {
 public:
  Texture(int width, int height, std::vector<Pixel> pixels);
  ~Texture();

  static TexturePtr Create(int width, int height, Color fill = kClear);
  // Reads PNG or JPEG; null for anything else.
  static TexturePtr Decode(std::string_view bytes);
  // Decoded only when first needed, and dropped again when it has not been drawn for a while. `read` runs on any
  // thread.
  static TexturePtr Lazy(std::string name, std::function<std::string()> read);

  TexturePtr Copy() const;
  std::string EncodePng() const;

  int Width() const;
  int Height() const;
  std::span<const Pixel> Pixels() const;
  std::span<Pixel> EditPixels(PixelRect changed);
  std::span<Pixel> EditPixels() { return EditPixels({0, 0, Width(), Height()}); }
  Pixel At(int x, int y) const { return Pixels()[static_cast<size_t>(y) * Width() + x]; }
  // Bilinear, with coordinates from 0 to 1 that are held at the edges.
  Color Sample(Vec2 uv) const;
  // Keeps the picture only on the card once that has every change: from then on it can be drawn, but its
  // pixels can be neither read nor edited.
  void Seal();

  // Promises that the colours already have their alpha multiplied in, as opaque ones do, which makes uploads
  // cheaper.
  bool premultiplied = false;

  struct Data;
  Data& Internal() const { return *_data; }

 private:
  std::unique_ptr<Data> _data;
};

}  // namespace engine
