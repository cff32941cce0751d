#pragma once

#include <string_view>
#include <vector>

namespace local_services::handwriting {

struct Point {
  float x = 0;
  float y = 0;  // Runs down.
};

using Stroke = std::vector<Point>;

// The path of the pen through one way of writing a letter.
struct Skeleton {
  char letter = 0;
  std::vector<Stroke> strokes;
};

// Reads the notation of content/writing/strokes.txt. Throws std::runtime_error, naming the line.
std::vector<Skeleton> ParseSkeletons(std::string_view text);

// Reads the letters of a Hershey font (.jhf) whose glyphs stand in ASCII order.
std::vector<Skeleton> ParseHersheyLetters(std::string_view text);

struct Bounds {
  Point low;
  Point high;
};

Bounds BoundsOf(const std::vector<Stroke>& strokes);

// Points at equal distances along the stroke, about `spacing` apart, with both of its ends.
Stroke Resample(const Stroke& stroke, float spacing);

}  // namespace local_services::handwriting
