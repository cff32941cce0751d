/*
 * Reads letter shapes from two text notations into strokes of points, and offers the geometry for
 * measuring and respacing them. In the first notation a line holds a letter and its strokes,
 * parted by "|", and each other token adds a point or an arc to the stroke begun last. In the
 * second, the position of a line decides its letter.
 */
#include "local_services/handwriting/skeleton.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace local_services::handwriting {
namespace {

bool AppendArc(const std::string& token, Stroke& stroke) {
  float x, y, rx, ry, from, to;
  if (std::sscanf(token.c_str(), "arc:%f,%f,%f,%f,%f,%f", &x, &y, &rx, &ry, &from, &to) != 6) return false;
  // One step for each full 6 degrees: an arc from 0 to 90 gets 15 steps and so 16 points, both
  // ends included.
  const int steps = std::max(1, static_cast<int>(std::abs(to - from) / 6));
  for (int i = 0; i <= steps; ++i) {
    const float angle = std::lerp(from, to, static_cast<float>(i) / steps) * std::numbers::pi_v<float> / 180;
    // Since y runs down, subtracting the sine makes growing angles turn anticlockwise on the page.
    stroke.push_back({x + rx * std::cos(angle), y - ry * std::sin(angle)});
  }
  return true;
}

bool AppendPoint(const std::string& token, Stroke& stroke) {
  Point point;
  if (std::sscanf(token.c_str(), "%f,%f", &point.x, &point.y) != 2) return false;
  stroke.push_back(point);
  return true;
}

Skeleton ParseSkeletonLine(const std::string& line) {
  std::istringstream tokens(line);
  Skeleton skeleton{.strokes = {{}}};
  tokens >> skeleton.letter;
  bool valid = std::isalpha(static_cast<unsigned char>(skeleton.letter));
  for (std::string token; valid && tokens >> token;) {
    if (token == "|") {
      skeleton.strokes.emplace_back();
    } else {
      // A failed AppendArc adds nothing, so AppendPoint can try the same token on an unchanged
      // stroke.
      valid = AppendArc(token, skeleton.strokes.back()) || AppendPoint(token, skeleton.strokes.back());
    }
  }
  // Also refuses a stroke with no point or just one, as a doubled or trailing "|" would leave.
  if (!valid || std::ranges::any_of(skeleton.strokes, [](const Stroke& stroke) { return stroke.size() < 2; })) {
    throw std::runtime_error("cannot read the strokes of \"" + line + "\"");
  }
  return skeleton;
}

}  // namespace

std::vector<Skeleton> ParseSkeletons(std::string_view text) {
  std::vector<Skeleton> skeletons;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') skeletons.push_back(ParseSkeletonLine(line));
  }
  return skeletons;
}

std::vector<Skeleton> ParseHersheyLetters(std::string_view text) {
  // A glyph is a number, a count and its margins, then coordinates counted from 'R'; " R" lifts the pen.
  constexpr size_t kFirstPoint = 10;
  std::vector<Skeleton> skeletons;
  std::istringstream lines{std::string(text)};
  std::string line;
  // Each pass takes one line, so skipped glyphs use up theirs too and the letters stay in step.
  for (char glyph = ' '; glyph <= 'z' && std::getline(lines, line); ++glyph) {
    if (!std::isalpha(glyph)) continue;
    Skeleton& skeleton = skeletons.emplace_back(Skeleton{glyph, {{}}});
    for (size_t i = kFirstPoint; i + 1 < line.size(); i += 2) {
      if (line[i] == ' ') {
        skeleton.strokes.emplace_back();
      } else {
        // The pair "PT" becomes the point (-2, 2).
        skeleton.strokes.back().push_back({static_cast<float>(line[i] - 'R'), static_cast<float>(line[i + 1] - 'R')});
      }
    }
  }
  return skeletons;
}

Bounds BoundsOf(const std::vector<Stroke>& strokes) {
  // Without points, low stays at infinity and high at minus infinity.
  Point low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const Stroke& stroke : strokes) {
    for (const Point& point : stroke) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  return {low, high};
}

Stroke Resample(const Stroke& stroke, float spacing) {
  if (stroke.size() < 2) return stroke;
  std::vector<float> along{0};
  for (size_t i = 1; i < stroke.size(); ++i) {
    along.push_back(along.back() + std::hypot(stroke[i].x - stroke[i - 1].x, stroke[i].y - stroke[i - 1].y));
  }
  // A length of 10 at spacing 3 gives 3 steps of 3.33 and so 4 points; rounding the count keeps
  // the steps equal.
  const int steps = std::max(1, static_cast<int>(std::lround(along.back() / spacing)));
  Stroke points{stroke.front()};
  size_t next = 1;
  for (int i = 1; i < steps; ++i) {
    const float distance = along.back() * i / steps;
    while (along[next] < distance) ++next;
    // The loop stops at the first corner not short of the distance, so the corner before it lies
    // strictly short and the divisor is above zero, even where points repeat.
    const float t = (distance - along[next - 1]) / (along[next] - along[next - 1]);
    const Point from = stroke[next - 1], to = stroke[next];
    points.push_back({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
  }
  points.push_back(stroke.back());
  return points;
}

}  // namespace local_services::handwriting
