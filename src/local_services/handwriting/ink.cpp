/*
 * Turns a picture or a set of pen strokes into a grid of ink strengths from 0 to 1. A picture is
 * compared, channel by channel, with its median colour, and whatever differs enough counts as ink.
 * Strokes are measured with BoundsOf, scaled and centred on a square, and drawn segment by
 * segment.
 */
#include "local_services/handwriting/ink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace local_services::handwriting {
namespace {

// One colour channel of the picture as it looks on white.
std::vector<float> ChannelOnWhite(std::span<const uint8_t> rgba, int channel) {
  std::vector<float> values(rgba.size() / 4);
  for (size_t i = 0; i < values.size(); ++i) {
    // Alpha blends from white to the colour, so a fully transparent pixel reads 1 whatever colour
    // it stores.
    values[i] = std::lerp(1.f, rgba[i * 4 + channel] / 255.f, rgba[i * 4 + 3] / 255.f);
  }
  return values;
}

// Takes a copy because nth_element reorders it. It must not be empty; FromRgba returns early for a
// picture without pixels.
float Median(std::vector<float> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

void DrawSegment(Ink& ink, Point from, Point to, float radius) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  // The floor keeps a segment of no length from dividing by zero; it is drawn as a round dot.
  const float length_squared = std::max(dx * dx + dy * dy, 1e-6f);
  const int left = std::max(0, static_cast<int>(std::min(from.x, to.x) - radius));
  const int right = std::min(ink.width - 1, static_cast<int>(std::max(from.x, to.x) + radius + 1));
  const int top = std::max(0, static_cast<int>(std::min(from.y, to.y) - radius));
  const int bottom = std::min(ink.height - 1, static_cast<int>(std::max(from.y, to.y) + radius + 1));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const float t = std::clamp(((x - from.x) * dx + (y - from.y) * dy) / length_squared, 0.f, 1.f);
      const float off_x = x - from.x - t * dx, off_y = y - from.y - t * dy;
      // Ink is full up to half a pixel inside the radius and fades to none half a pixel outside
      // it. Further out this is negative, and the maximum below keeps what is there.
      const float cover = std::min(radius + 0.5f - std::sqrt(off_x * off_x + off_y * off_y), 1.f);
      ink.At(x, y) = std::max(ink.At(x, y), cover);
    }
  }
}

}  // namespace

Ink Ink::FromRgba(int width, int height, std::span<const uint8_t> rgba) {
  constexpr float kPaperGrain = 0.15f;
  Ink ink(width, height);
  if (ink.values.empty()) return ink;
  for (int channel = 0; channel < 3; ++channel) {
    const std::vector<float> values = ChannelOnWhite(rgba, channel);
    const float paper = Median(values);
    for (size_t i = 0; i < values.size(); ++i) {
      ink.values[i] = std::max(ink.values[i], std::abs(values[i] - paper) - kPaperGrain);
    }
  }
  if (const float strongest = std::ranges::max(ink.values); strongest > 0) {
    for (float& value : ink.values) value /= strongest;
  }
  return ink;
}

Ink Ink::FromStrokes(const std::vector<Stroke>& strokes, int side, float pen) {
  const auto [low, high] = BoundsOf(strokes);
  // With side 48 and pen 8 the longer extent becomes 37 pixels, which leaves 5.5 on each side for
  // a pen radius of 4 and its soft edge.
  const float scale = (side - pen - 3) / std::max({high.x - low.x, high.y - low.y, 1e-3f});
  const auto place = [&](Point point) {
    return Point{side / 2.f + (point.x - (low.x + high.x) / 2) * scale,
                 side / 2.f + (point.y - (low.y + high.y) / 2) * scale};
  };
  Ink ink(side, side);
  for (const Stroke& stroke : strokes) {
    for (size_t i = 1; i < stroke.size(); ++i) DrawSegment(ink, place(stroke[i - 1]), place(stroke[i]), pen / 2);
  }
  return ink;
}

float Ink::Amount() const { return std::accumulate(values.begin(), values.end(), 0.f); }

}  // namespace local_services::handwriting
