/*
 * Renders a recipe of moving pictures to a film. MakeFilm builds the layers once, and each one
 * that is not a group turns its SVG into a bitmap then. For each frame, DrawFrame clears the one
 * shared bitmap and draws the layers in order, later ones on top, placed by what Value gives for
 * that time; the encoder then takes the pixels. Times are in seconds and positions in units from
 * the centre, with y upwards.
 */
#include "video/film.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures/sprite.h"
#include "pictures/svg.h"
#include "video/encoder.h"

namespace content {
namespace {

constexpr double kShortSide = 1440;  // in units, like the screen

// The surface borrows the bitmap's memory, so it must be destroyed before the bitmap goes. On a
// little-endian machine this format lies in memory as the bgra that ffmpeg is told to expect.
cairo_surface_t* SurfaceOf(Bitmap& bitmap) {
  return cairo_image_surface_create_for_data(bitmap.Bytes(), CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(),
                                             bitmap.Width() * 4);
}

// A picture that is drawn once and then moved, or a group of such layers that move together.
class Layer final {
 public:
  Layer(const Json& recipe, const std::string& groupSvg, double pixelsPerUnit) : _recipe(recipe) {
    // Members without an "svg" of their own use that of their group, so several can show pieces of
    // one picture.
    const std::string svg = recipe.value("svg", groupSvg);
    if (recipe.contains("pivot")) _pivot = {recipe["pivot"].at(0), recipe["pivot"].at(1)};
    if (!recipe.contains("layers")) {
      Paint(svg, pixelsPerUnit);
      return;
    }
    for (const Json& member : recipe["layers"]) _members.emplace_back(member, svg, pixelsPerUnit);
  }

  void Draw(cairo_t* cairo, double time) {
    if (!ShowsAt(time)) return;
    const double scale = Value("scale", time, 1), alpha = Value("alpha", time, 1);
    // A scale of 0 gives a matrix that cannot be inverted, which would put the cairo context into
    // an error state and lose the rest of the frame.
    if (scale < 0.01 || alpha <= 0) return;
    cairo_save(cairo);
    // Cairo applies the last call to the points first: the pivot goes to the origin, then come
    // scale, turn and move. The pivot therefore stays in place while the layer turns. Cairo's y
    // points down, hence the minus signs, and positive angles turn anticlockwise.
    cairo_translate(cairo, Value("x", time, 0) + _pivot.x, _pivot.y - Value("y", time, 0));
    cairo_rotate(cairo, -Value("angle", time, 0) * std::numbers::pi / 180);
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, -_pivot.x, -_pivot.y);
    for (Layer& member : _members) member.Draw(cairo, time);
    if (_ink.width > 0) DrawPicture(cairo, alpha);
    cairo_restore(cairo);
  }

 private:
  // Only the ink is kept, since a frame costs in line with the pixels it moves.
  void Paint(const std::string& text, double pixelsPerUnit) {
    Svg svg(text);
    if (_recipe.contains("piece")) {
      svg.ShowOnly(_recipe["piece"]);
      svg.Root().remove_attribute("data-pieces");
    }
    const Bitmap whole = DrawWhole(svg.Text(), pixelsPerUnit);
    _box = svg.Box();
    // Measured from the bitmap itself, so the picture keeps its size in units whatever its size in
    // pixels.
    _unitsPerPixel = {_box.width / whole.Width(), _box.height / whole.Height()};
    _ink = whole.Ink();
    if (_ink.width > 0) _bitmap = whole.Cropped(_ink);
  }

  void DrawPicture(cairo_t* cairo, double alpha) {
    cairo_translate(cairo, _box.x - _box.Pivot().x, _box.y - _box.Pivot().y);
    cairo_scale(cairo, _unitsPerPixel.x, _unitsPerPixel.y);
    cairo_surface_t* surface = SurfaceOf(_bitmap);
    // The offset puts the cropped ink back where it was in the whole picture.
    cairo_set_source_surface(cairo, surface, _ink.x, _ink.y);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_surface_destroy(surface);
  }

  bool ShowsAt(double time) const {
    const auto within = [&](const char* spans) {
      // The start belongs to a span and the end does not, so [1, 2] and [2, 3] meet without
      // overlapping.
      return std::ranges::any_of(_recipe[spans], [&](const Json& span) { return span[0] <= time && span[1] > time; });
    };
    return time >= _recipe.value("from", 0.0) && time < _recipe.value("to", HUGE_VAL) &&
           (!_recipe.contains("during") || within("during")) && (!_recipe.contains("except") || !within("except"));
  }

  // A property is a number, or [time, value] pairs with eased moves between them.
  double Value(const char* name, double time, double usual) const {
    const auto keys = _recipe.find(name);
    if (keys == _recipe.end()) return usual;
    if (keys->is_number()) return *keys;
    // With a "repeat" of 3, time 7 is read as 1. This affects moves only, not when the layer
    // shows.
    if (_recipe.contains("repeat")) time = std::fmod(time, _recipe["repeat"].get<double>());
    double fromTime = 0, from = keys->at(0).at(1);
    // Looks for the first key that lies ahead. For [[0, 0], [2, 100]] at 0.5, `along` is 0.25,
    // which eases to 0.15625 and gives 15.625. Before the first key its value holds, after the
    // last key the last value. Two keys at the same time make a jump.
    for (const Json& key : *keys) {
      const double toTime = key.at(0), to = key.at(1);
      if (time < toTime) {
        const double along = (time - fromTime) / (toTime - fromTime);
        return std::lerp(from, to, along * along * (3 - 2 * along));
      }
      fromTime = toTime;
      from = to;
    }
    return from;
  }

  // Refers into the recipe given to MakeFilm, which must outlive the layers.
  const Json& _recipe;
  Point _pivot, _unitsPerPixel;
  ViewBox _box;
  PixelBox _ink;
  Bitmap _bitmap{1, 1};
  std::vector<Layer> _members;
};

void DrawFrame(Bitmap& frame, std::vector<Layer>& layers, double pixelsPerUnit, double time) {
  cairo_surface_t* surface = SurfaceOf(frame);
  cairo_t* cairo = cairo_create(surface);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_paint(cairo);
  cairo_translate(cairo, frame.Width() / 2.0, frame.Height() / 2.0);
  cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
  for (Layer& layer : layers) layer.Draw(cairo, time);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

}  // namespace

Product MakeFilm(const Json& recipe, const std::string& sound) {
  Bitmap frame(recipe.at("size").at(0), recipe.at("size").at(1));
  // A frame of 720 by 1280 has 0.5 pixels per unit.
  const double pixelsPerUnit = std::min(frame.Width(), frame.Height()) / kShortSide;
  std::vector<Layer> layers;
  for (const Json& layer : recipe.at("layers")) layers.emplace_back(layer, "", pixelsPerUnit);

  // The length is rounded to whole frames: 2.51 s become 75 frames, and the encoder and the facts
  // both get 2.5 s.
  const long frames = std::lround(recipe.at("length").get<double>() * Encoder::kFrameRate);
  const double seconds = static_cast<double>(frames) / Encoder::kFrameRate;
  Encoder encoder(frame.Width(), frame.Height(), seconds, sound);
  for (long i = 0; i < frames; ++i) {
    // Computed from the frame's number, so rounding errors do not add up over a long film.
    DrawFrame(frame, layers, pixelsPerUnit, static_cast<double>(i) / Encoder::kFrameRate);
    encoder.Add(frame);
  }
  return {encoder.Finish(), {{"length", seconds}}};
}

}  // namespace content
