/*
 * Lays out and draws wrapped text that shrinks to its room. LayOut measures the letters once, as
 * shares of the size, then has BreakLines wrap them anew for each smaller size until the block
 * fits. Text keeps the result until the text, the room or a style value that affects the measure
 * changes. Draw, PreferredSize and LocalBounds all go through Layout, so they agree.
 */
#include "engine/widgets/text.h"

#include "engine/assets/translations.h"
#include "engine/core/strings.h"
#include "engine/drawing/font.h"
#include "engine/drawing/painter.h"
#include "engine/objects/object.h"

namespace engine {

struct TextLayout {
  struct Line {
    std::u32string text;
    // As shares of the size.
    std::vector<float> pens;
    float width = 0;
  };

  // What it was made for.
  Vec2 room;
  float wantedSize = 0;
  bool bold = false;
  float lineSpacing = 1;

  float size = 0;
  // From one baseline to the next, as a share of the size.
  float lineStep = 0;
  std::vector<Line> lines;
  Vec2 extent;
};

namespace {

constexpr float kLineHeight = 1.25f;
// Below the middle of the line, so that capitals and digits look centred.
constexpr float kBaseline = 0.34f;
// From the top of Andika's tallest letters to the foot of its deepest, with a hair between lines.
constexpr float kLetterReach = 1.05f;

TextLayout::Line MeasureLine(std::u32string_view text, std::span<const float> advances) {
  TextLayout::Line line{std::u32string(text)};
  // Each pen is the width before its letter: advances 0.5 and 0.6 give pens 0 and 0.5 and a width
  // of 1.1.
  for (size_t i = 0; i < text.size(); ++i) line.pens.push_back(std::exchange(line.width, line.width + advances[i]));
  return line;
}

// Chinese and Japanese have no blanks to break at.
bool BreaksBefore(char32_t code) { return (code >= 0x3041 && code <= 0x9fff); }

// `gap` is the last place where the line from `start` may end. With advances of 1 and a width of
// 3, "ab cd" overflows at c, so "ab" is stored, the blank is skipped and counting starts again at
// c. A word wider than the room runs on, as it has no gap after `start`. Empty text still gives
// one empty line, which LayOut needs to find a widest one.
std::vector<TextLayout::Line> BreakLines(std::u32string_view text, std::span<const float> advances, float maxWidth) {
  std::vector<TextLayout::Line> lines;
  size_t start = 0, gap = 0;
  float width = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool forced = i == text.size() || text[i] == '\n';
    if (forced || text[i] == ' ' || BreaksBefore(text[i])) gap = i;
    if (!forced && ((width += advances[i]) <= maxWidth || gap <= start)) continue;
    lines.push_back(MeasureLine(text.substr(start, gap - start), advances.subspan(start)));
    start = gap + (forced || text[gap] == ' ');
    i = start - 1;
    width = 0;
  }
  return lines;
}

TextLayout LayOut(const std::string& utf8, const TextStyle& style, Vec2 room) {
  const std::u32string text = DecodeUtf8(utf8);
  std::vector<float> advances;
  for (const char32_t code : text) advances.push_back(code == '\n' ? 0 : Font::Advance(code, style.bold));

  // A line spacing of 0.8 would give a step of 1, which is raised to 1.05 so that lines do not
  // touch.
  TextLayout layout{room,       style.size,
                    style.bold, style.lineSpacing,
                    style.size, std::max(kLineHeight * style.lineSpacing, kLetterReach)};
  for (;; layout.size *= 0.94f) {
    layout.lines = BreakLines(text, advances, room.x > 0 ? room.x / layout.size : 1e9f);
    const auto count = static_cast<float>(layout.lines.size());
    layout.extent = Vec2{std::ranges::max(layout.lines, {}, &TextLayout::Line::width).width,
                         (count - 1) * layout.lineStep + kLineHeight} *
                    layout.size;
    // The air around the outer lines may stick out: one line at size 40 has an extent of 50 but
    // fits a room 40 high.
    const bool fits = (room.x <= 0 || layout.extent.x <= room.x) &&
                      (room.y <= 0 || layout.extent.y - (kLineHeight - 1) * layout.size <= room.y);
    // At a quarter of the wanted size or below, the layout is taken even if it does not fit, so
    // the loop ends.
    if (fits || layout.size <= style.size / 4) return layout;
  }
}

float AlignedLeft(TextAlign align, Rect rect, float width) {
  return align == TextAlign::Left    ? rect.min.x
         : align == TextAlign::Right ? rect.max.x - width
                                     : rect.Center().x - width / 2;
}

}  // namespace

const std::string& Text::GetText() const {
  if (!_term.empty() && _language != Translations::Language()) {
    _language = Translations::Language();
    _text = Translations::Get(_term);
    _layout = nullptr;
  }
  return _text;
}

void Text::SetText(std::string text) {
  _term.clear();
  // Compared before the move empties `text`; Layout() does not compare texts, so the old layout
  // must go here.
  if (text != _text) _layout = nullptr;
  _text = std::move(text);
}

void Text::SetTerm(std::string term) {
  _term = std::move(term);
  _language.clear();
  // Looked up now, so that a missing term is reported even when nothing is drawn.
  GetText();
}

const TextLayout& Text::Layout() const {
  // GetText comes first, as a changed language drops the layout there. Colours and alignment are
  // not compared below, for they are read afresh at each use.
  const std::string& text = GetText();
  const Vec2 room = Owner().Size();
  if (!_layout || _layout->room != room || _layout->wantedSize != style.size || _layout->bold != style.bold ||
      _layout->lineSpacing != style.lineSpacing) {
    _layout = std::make_shared<const TextLayout>(LayOut(text, style, room));
  }
  return *_layout;
}

Vec2 Text::PreferredSize() const { return Layout().extent; }

Rect Text::LocalBounds() const {
  const Rect rect = Owner().LocalRect();
  const Vec2 extent = PreferredSize();
  return Rect::Around({AlignedLeft(style.align, rect, extent.x) + extent.x / 2, rect.Center().y}, extent);
}

void Text::Draw(Painter& painter) const {
  const TextLayout& layout = Layout();
  const Rect rect = Owner().LocalRect();
  const float pixelSize = layout.size * painter.PixelScale();
  const auto drawLetters = [&](float outline, Color ink) {
    // From the block's top down to the first baseline: at size 20 one line is 25 high, so 12.5 -
    // 19.3 puts it 6.8 below the middle.
    float baseline = rect.Center().y + layout.extent.y / 2 - (kLineHeight / 2 + kBaseline) * layout.size;
    for (const TextLayout::Line& line : layout.lines) {
      const float left = AlignedLeft(style.align, rect, line.width * layout.size);
      for (size_t i = 0; i < line.text.size(); ++i) {
        const Font::Glyph& glyph = Font::Get(line.text[i], style.bold, pixelSize, outline);
        const Vec2 pen{left + line.pens[i] * layout.size, baseline};
        if (glyph.page)
          painter.Fill(glyph.page, {pen + glyph.bounds.min * layout.size, pen + glyph.bounds.max * layout.size},
                       ink * color, glyph.uv);
      }
      baseline -= layout.lineStep * layout.size;
    }
  };
  // The outline goes first so that the letters cover it.
  if (style.outline > 0) drawLetters(style.outline / style.size, style.outlineColor);
  drawLetters(0, style.color);
}

}  // namespace engine
