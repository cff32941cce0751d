/*
 * Holds a picture in memory that cairo can draw into directly, and measures, crops, recolours and
 * encodes it. Pixels stay premultiplied until ToPng, which passes each through StraightAt because
 * PNG stores colours that are not multiplied by alpha. FromSvg and Cropped both go through the
 * public constructor, so its size limits hold for their results too.
 */
#include "pictures/bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

#include "support/refusal.h"

namespace content {
namespace {

constexpr int kLargestSide = 8192;

// Multiplies each colour channel by times / over, rounded and capped at 255. The alpha byte comes
// out as zero for the caller to fill in, and `over` must not be zero.
uint32_t ScaleColour(uint32_t colour, uint32_t times, uint32_t over) {
  uint32_t scaled = 0;
  for (int shift : {0, 8, 16}) scaled |= std::min(255u, ((colour >> shift & 255) * times + over / 2) / over) << shift;
  return scaled;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    Refuse("a picture cannot be {} by {} pixels", width, height);
  }
  _pixels.resize(static_cast<size_t>(width) * height);
}

Bitmap Bitmap::FromSvg(const std::string& svg, int width, int height) {
  Bitmap bitmap(width, height);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) Refuse("{}", error->message);

  // The surface borrows the bitmap's memory, whose rows have no padding, hence the stride of four
  // bytes a pixel. It has to be destroyed before the bitmap is handed on.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(bitmap.Bytes(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  // Checked only after both cairo objects are freed, so that a refusal does not leak them.
  if (!drawn) Refuse("{}", error->message);
  return bitmap;
}

uint32_t Bitmap::At(int x, int y) const {
  // Cropped and StraightAt count on getting a transparent pixel for places outside.
  return x < 0 || y < 0 || x >= _width || y >= _height ? 0 : _pixels[y * _width + x];
}

PixelBox Bitmap::Ink() const {
  // `right` stays at -1 when no pixel is drawn, which is how the end of the method recognises an
  // empty picture.
  int left = _width, right = -1, top = _height, bottom = -1;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (_pixels[y * _width + x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      // Rows are visited from the top, so the latest one is also the lowest. Ink in columns 3 to 7
      // gives a width of 7 - 3 + 1 = 5.
      bottom = y;
    }
  }
  return right < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

bool Bitmap::IsOpaque() const {
  // An alpha of 250 or more passes, so tiny losses at the edges do not count as transparency.
  return std::ranges::all_of(_pixels, [](uint32_t pixel) { return pixel >> 24 >= 250; });
}

Bitmap Bitmap::Cropped(PixelBox box) const {
  Bitmap part(box.width, box.height);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) part._pixels[y * box.width + x] = At(box.x + x, box.y + y);
  }
  return part;
}

void Bitmap::FillShape(uint32_t rgb) {
  // The new colour is multiplied by each pixel's alpha, which keeps the pixels premultiplied and
  // the soft edges intact.
  for (uint32_t& pixel : _pixels) pixel = (pixel & 0xff000000) | ScaleColour(rgb, pixel >> 24, 255);
}

// A transparent pixel takes a neighbour's colour, or smooth scaling would draw a dark rim.
uint32_t Bitmap::StraightAt(int x, int y) const {
  const uint32_t pixel = At(x, y);
  if (pixel >> 24 == 255) return pixel;
  // Alpha is the top byte, so the largest value belongs to the most opaque of the four neighbours.
  const uint32_t source = pixel ? pixel : std::max({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)});
  // Divides the alpha back out: a channel of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
  // The pixel keeps its own alpha, so a borrowed colour remains invisible.
  return source >> 24 == 0 ? 0 : (pixel & 0xff000000) | ScaleColour(source, 255, source >> 24);
}

std::string Bitmap::ToPng() const {
  std::vector<uint32_t> straight(_pixels.size());
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) straight[y * _width + x] = StraightAt(x, y);
  }
  // On a little-endian machine an ARGB number lies in memory as blue, green, red, alpha, which is
  // the order named here.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_width),
                  .height = static_cast<png_uint_32>(_height),
                  .format = PNG_FORMAT_BGRA};
  // An upper bound for the buffer. The write sets `size` to the bytes used, and the string is then
  // cut to that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, straight.data(), 0, nullptr)) {
    Refuse("{}", image.message);
  }
  png.resize(size);
  return png;
}

}  // namespace content
