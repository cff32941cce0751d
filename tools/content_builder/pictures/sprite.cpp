/*
 * Draws an SVG or one of its pieces and works out where the result belongs. MakeSprite hides the
 * unwanted groups, draws the full view box, picks a pixel frame and crops to it. It then converts
 * the frame back to view-box units, in which Placement gives the size and offset. SVG counts y
 * downwards, while the pivot and "at" count it upwards.
 */
#include "pictures/sprite.h"

#include <cmath>

#include "pictures/svg.h"
#include "support/refusal.h"
#include "support/text.h"

namespace content {
namespace {

constexpr double kPixelsPerUnit = 0.75;
constexpr int kMargin = 2;
constexpr uint32_t kShadowColour = 0x23406b;

double Rounded(double value) { return std::round(value * 1e4) / 1e4; }

Bitmap Draw(Svg& svg, double scale) {
  const ViewBox box = svg.Box();
  // Rounds to whole pixels but never to none: 10 units at 0.75 give 8 pixels, and a tiny box still
  // gives 1.
  const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
  // With its own size and aspect ratio gone, the drawing stretches to fill exactly the pixels
  // asked for.
  for (const char* name : {"width", "height", "preserveAspectRatio"}) svg.Root().remove_attribute(name);
  svg.Root().append_attribute("preserveAspectRatio") = "none";  // rounding to pixels must leave no gap at an edge
  return Bitmap::FromSvg(svg.Text(), pixels(box.width), pixels(box.height));
}

// The part of the drawing that becomes the sprite. A transparent margin keeps its edge smooth when it turns.
PixelBox Frame(const Bitmap& drawing, bool trimmed, bool sliced) {
  const PixelBox all{0, 0, drawing.Width(), drawing.Height()};
  const PixelBox ink = drawing.Ink();
  if (trimmed && ink.width == 0) Refuse("the piece draws nothing inside the viewBox");
  const PixelBox box = trimmed ? ink : all;
  // Never true for a trimmed picture, where `box` is the ink itself; such a piece gets a margin
  // unless it is sliced or opaque.
  const bool hasMargin =
      ink.x > box.x && ink.y > box.y && ink.x + ink.width < box.width && ink.y + ink.height < box.height;
  // A sliced sprite keeps its exact box, because a margin would shift its edges against the border
  // widths.
  if (sliced || hasMargin || ink.width == 0 || drawing.IsOpaque()) return box;
  // Ink at 0, 0 of 20 by 20 pixels becomes a box at -2, -2 of 24 by 24. Cropped fills the part
  // outside the drawing with transparency.
  return {box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin};
}

Json Placement(const ViewBox& file, const ViewBox& sprite, pugi::xml_node node, bool isPiece) {
  // Without a data-pivot, a piece turns about the middle of its sprite and a whole file about the
  // file's pivot.
  Point pivot = isPiece ? Point{sprite.x + sprite.width / 2, sprite.y + sprite.height / 2} : file.Pivot();
  if (const auto given = node.attribute("data-pivot")) {
    const auto numbers = ToNumbers(given.value(), 2);
    pivot = {numbers[0], numbers[1]};
  }
  // The pivot is a fraction of the sprite from its lower left corner: in a sprite with y = 10 and
  // height 40, a pivot at y = 20 gives 1 - 10 / 40 = 0.75.
  return {{"size", {Rounded(sprite.width), Rounded(sprite.height)}},
          {"pivot", {Rounded((pivot.x - sprite.x) / sprite.width), Rounded(1 - (pivot.y - sprite.y) / sprite.height)}},
          {"at", {Rounded(pivot.x - file.Pivot().x), Rounded(file.Pivot().y - pivot.y)}}};
}

}  // namespace

Product MakeSprite(const std::string& text, const std::string& piece, bool silhouette) {
  Svg svg(text);
  const bool isPiece = !piece.empty();
  const pugi::xml_node node = isPiece ? svg.Root().find_child_by_attribute("g", "id", piece.c_str()) : svg.Root();
  isPiece ? svg.ShowOnly(piece) : svg.HideHiddenPieces();

  // A piece's own data-scale wins over the file's, and that over the default.
  const double fileScale = svg.Root().attribute("data-scale").as_double(kPixelsPerUnit);
  const Bitmap drawing = Draw(svg, node.attribute("data-scale").as_double(fileScale));
  const pugi::xml_attribute border = node.attribute("data-border");
  const PixelBox frame = Frame(drawing, isPiece, !border.empty());
  Bitmap sprite = drawing.Cropped(frame);
  if (silhouette) sprite.FillShape(kShadowColour);

  const ViewBox file = svg.Box();
  // Uses the pixels really drawn, not the scale: 10 units over 8 pixels are 1.25 units each, where
  // 1 / 0.75 would be slightly off.
  const double across = file.width / drawing.Width(), down = file.height / drawing.Height();
  const ViewBox covered{file.x + frame.x * across, file.y + frame.y * down, frame.width * across, frame.height * down};
  Product product{sprite.ToPng(), Placement(file, covered, node, isPiece)};
  if (border) product.facts["border"] = ToNumbers(border.value(), 4);
  return product;
}

Bitmap DrawWhole(const std::string& text, double scale) {
  Svg svg(text);
  svg.HideHiddenPieces();
  return Draw(svg, scale);
}

}  // namespace content
