#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelBox&) const = default;
};

// Premultiplied ARGB pixels, top row first.
class Bitmap final {
 public:
  Bitmap(int width, int height);
  static Bitmap FromSvg(const std::string& svg, int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(_pixels.data()); }

  // The smallest box around all that is drawn; empty when nothing is.
  PixelBox Ink() const;
  bool IsOpaque() const;
  // The box may reach outside, where all is transparent.
  Bitmap Cropped(PixelBox box) const;
  void FillShape(uint32_t rgb);
  std::string ToPng() const;

 private:
  uint32_t At(int x, int y) const;
  uint32_t StraightAt(int x, int y) const;

  int _width, _height;
  std::vector<uint32_t> _pixels;
};

}  // namespace content
