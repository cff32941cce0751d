#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "local_services/handwriting/skeleton.h"

namespace local_services::handwriting {

// A drawing as ink on paper: 0 is paper and 1 is full ink, row by row from the top.
struct Ink {
  Ink(int width, int height) : width(width), height(height), values(static_cast<size_t>(width) * height) {}

  // Separates pen from paper, whatever their colours: the paper is what most of the picture shows.
  static Ink FromRgba(int width, int height, std::span<const uint8_t> rgba);

  // The strokes, scaled to fill a square of `side` pixels, drawn with a round pen `pen` pixels wide.
  static Ink FromStrokes(const std::vector<Stroke>& strokes, int side, float pen);

  float& At(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
  float At(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
  float Amount() const;

  int width;
  int height;
  std::vector<float> values;
};

}  // namespace local_services::handwriting
