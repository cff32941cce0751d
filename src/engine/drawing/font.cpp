/*
 * Draws letters with FreeType when first asked for and keeps them, packed into shared texture
 * pages. `Font::Get` rounds size and outline into a key and looks it up in `atlas`; on a miss
 * `DrawGlyph` picks a typeface, renders the shape and has `GlyphAtlas::Add` copy it to a page.
 * `TrimGlyphs` and `DropPagesUnusedSince` throw entries away, so a reference from `Get` must not
 * be held across them.
 */
#include "engine/drawing/font.h"

#include <ft2build.h>

#include <future>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "engine/routines/worker.h"

namespace engine {
namespace {

// Small pages keep the frame that opens one short: a new texture's memory is zeroed, page by page, as it is
// first touched, which costs more than filling it.
constexpr int kPageSize = 512;
constexpr size_t kMaxPages = 16;

class Typefaces {
 public:
  Typefaces() { FT_Init_FreeType(&library); }
  ~Typefaces() { FT_Done_FreeType(library); }

  // Andika is asked first, and a code it lacks goes to Noto. If that lacks it too, the index is 0,
  // FreeType's missing-glyph shape, so there is still something to draw.
  std::pair<FT_Face, FT_UInt> Find(char32_t code, bool bold) {
    const std::string weight = bold ? "Bold" : "Regular";
    FT_Face face = Open(_andika[bold], "/usr/share/fonts/truetype/andika/Andika-" + weight + ".ttf", 0);
    constexpr int kKoreanFace = 1;
    if (!FT_Get_Char_Index(face, code))
      face = Open(_noto[bold], "/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc", kKoreanFace);
    return {face, FT_Get_Char_Index(face, code)};
  }

  FT_Library library = nullptr;

 private:
  // `face` refers to the cache slot, so a file is opened at its first use and found open
  // afterwards.
  FT_Face Open(FT_Face& face, const std::string& path, int index) const {
    if (!face && FT_New_Face(library, path.c_str(), index, &face) != 0)
      throw std::runtime_error("cannot read the font " + path);
    return face;
  }

  FT_Face _andika[2]{};
  FT_Face _noto[2]{};
};

Typefaces& TheTypefaces() {
  static Typefaces typefaces;
  return typefaces;
}

// Packs glyphs into pages, row by row.
struct GlyphAtlas {
  Font::Glyph Add(const FT_BitmapGlyphRec& drawn, float pixelSize) {
    const auto [width, height] = Padded(drawn);
    // A width of 2 is padding alone: the letter has no ink, and gets a null page.
    if (width == 2) return {};
    // The largest letters get a page of their own.
    if (std::max(width, height) > kPageSize) return Put(drawn, pixelSize, Texture::Create(width, height), 0, 0);
    // At x = 500 a cell 20 wide would end at 520, past 512, so it starts a new row above the
    // tallest cell of this one.
    if (x + width > kPageSize) x = 0, y += std::exchange(rowHeight, 0);
    if (pages.empty() || y + height > kPageSize) {
      // A full page changes no more.
      if (!pages.empty()) pages.back()->Seal();
      pages.push_back(std::make_shared<Texture>(kPageSize, kPageSize, NextPagePixels()));
      x = y = rowHeight = 0;
    }
    const Font::Glyph glyph = Put(drawn, pixelSize, pages.back(), x, y);
    x += width;
    rowHeight = std::max(rowHeight, height);
    return glyph;
  }

  std::unordered_map<uint64_t, Font::Glyph> glyphs;
  std::vector<TexturePtr> pages;
  int x = 0, y = 0, rowHeight = 0;

 private:
  // One empty pixel on each side lets the edges fade.
  static std::pair<int, int> Padded(const FT_BitmapGlyphRec& drawn) {
    return {static_cast<int>(drawn.bitmap.width) + 2, static_cast<int>(drawn.bitmap.rows) + 2};
  }

  static Font::Glyph Put(const FT_BitmapGlyphRec& drawn, float pixelSize, const TexturePtr& page, int x, int y) {
    const auto [width, height] = Padded(drawn);
    const int pageWidth = page->Width();
    const auto pixels = page->EditPixels({x, y, width, height});
    for (int row = 0; row < height - 2; ++row) {
      for (int column = 0; column < width - 2; ++column) {
        const uint8_t ink = drawn.bitmap.buffer[row * drawn.bitmap.pitch + column];
        // The bitmap starts with its top row, the page with its bottom one. Ten rows make a cell
        // 12 high, where row 0 lands on y + 10 and row 9 on y + 1.
        pixels[(y + height - 2 - row) * pageWidth + x + 1 + column] = {ink, ink, ink, ink};
      }
    }
    // Grey levels in all four channels are white with its alpha multiplied in.
    page->premultiplied = true;
    const auto point = [](int px, int py) { return Vec2{static_cast<float>(px), static_cast<float>(py)}; };
    // `top` counts from the baseline up to the bitmap's upper edge. With top 20 and 25 rows the
    // cell is 27 high and starts at -6: five pixels of letter below the baseline and one of
    // padding.
    const Vec2 corner = point(drawn.left - 1, drawn.top + 1 - height);
    const Vec2 pageSize = point(pageWidth, page->Height());
    return {page,
            {point(x, y) / pageSize, point(x + width, y + height) / pageSize},
            {corner / pixelSize, (corner + point(width, height)) / pixelSize}};
  }

  // The memory of the page after this one is made ready on a worker, for the same reason as the small pages.
  std::vector<Pixel> NextPagePixels() {
    // `get` waits if the worker is still busy, and leaves the future invalid until it is refilled
    // below. The first page finds no future and is made on the spot.
    std::vector<Pixel> pixels = nextPage.valid() ? nextPage.get() : MakePage();
    auto making = std::make_shared<std::packaged_task<std::vector<Pixel>()>>(MakePage);
    nextPage = making->get_future();
    detail::RunInBackground([making] { (*making)(); });
    return pixels;
  }
  static std::vector<Pixel> MakePage() { return std::vector<Pixel>(size_t{kPageSize} * kPageSize); }

  std::future<std::vector<Pixel>> nextPage;
} atlas;

Font::Glyph DrawGlyph(char32_t code, bool bold, int pixelSize, int outline64ths) {
  const auto [face, index] = TheTypefaces().Find(code, bold);
  FT_Set_Pixel_Sizes(face, 0, pixelSize);
  FT_Glyph shape = nullptr;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 || FT_Get_Glyph(face->glyph, &shape) != 0)
    return {};
  if (FT_Stroker stroker = nullptr; outline64ths > 0 && FT_Stroker_New(TheTypefaces().library, &stroker) == 0) {
    FT_Stroker_Set(stroker, outline64ths, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  // A conversion that succeeds replaces `shape` and frees the old one; one that fails leaves it
  // alone. So the one `FT_Done_Glyph` below fits both cases.
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  const Font::Glyph glyph =
      drawn ? atlas.Add(*reinterpret_cast<FT_BitmapGlyph>(shape), static_cast<float>(pixelSize)) : Font::Glyph();
  FT_Done_Glyph(shape);
  return glyph;
}

}  // namespace

float Font::Advance(char32_t code, bool bold) {
  const auto [face, index] = TheTypefaces().Find(code, bold);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  // Unscaled advances come in font units, whatever pixel size the face was last set to: 1024 of
  // 2048 units is 0.5.
  return static_cast<float>(advance) / face->units_per_EM;
}

const Font::Glyph& Font::Get(char32_t code, bool bold, float pixelSize, float outline) {
  // Sizes go in steps of the square root of 2, so that growing text does not draw every size in between.
  const float step = std::ceil(2 * std::log2(std::clamp(pixelSize, 16.f, 512.f)) - 0.2f);
  // A size of 40 gives step 11 and is drawn at 45. The 0.2 taken off above lets 33 stay at step
  // 10, drawn at 32 and enlarged slightly.
  const int size = static_cast<int>(std::round(std::exp2(step / 2)));
  // Cut down to quarter pixels, so close outlines share a glyph: 0.06 at size 45 is 10.8 quarters,
  // kept as 10, or 160 64ths.
  const int outline64ths = static_cast<int>(outline * static_cast<float>(size) * 4) * 16;
  // Bit 0 is the weight, bits 1 to 23 the outline, 24 to 39 the size, and the code lies above. A
  // field that outgrew its bits would mix up glyphs.
  const uint64_t key = uint64_t{code} << 40 | uint64_t(size) << 24 | uint64_t(outline64ths) << 1 | bold;
  const auto [place, added] = atlas.glyphs.try_emplace(key);
  if (added) place->second = DrawGlyph(code, bold, size, outline64ths);
  return place->second;
}

void Font::TrimGlyphs() {
  // Letters with a texture of their own are not in `pages` and do not count towards the limit, but
  // they go too.
  if (atlas.pages.size() > kMaxPages) atlas = {};
}

void Font::DropPagesUnusedSince(double time) {
  // The last page still takes new glyphs, so it stays however long ago it was drawn.
  const TexturePtr open = atlas.pages.empty() ? nullptr : atlas.pages.back();
  const auto unused = [&](const TexturePtr& page) { return page && page != open && page->Internal().lastUsed < time; };
  std::erase_if(atlas.glyphs, [&](const auto& entry) { return unused(entry.second.page); });
  std::erase_if(atlas.pages, unused);
}

}  // namespace engine
