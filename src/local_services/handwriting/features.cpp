#include "local_services/handwriting/features.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace local_services::handwriting {
namespace {

constexpr int kSide = 36;
constexpr int kCells = 6;
constexpr int kDirections = 8;

struct Moments {
  Point centre;
  Point spread;
};

Moments MomentsOf(const Ink& ink) {
  double sum = 0, sum_x = 0, sum_y = 0, sum_xx = 0, sum_yy = 0;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const double value = ink.At(x, y);
      sum += value;
      sum_x += value * x;
      sum_y += value * y;
      sum_xx += value * x * x;
      sum_yy += value * y * y;
    }
  }
  const auto spread = [sum](double first, double second) {
    return static_cast<float>(std::sqrt(std::max(second / sum - first * first / (sum * sum), 1.0)));
  };
  return {{static_cast<float>(sum_x / sum), static_cast<float>(sum_y / sum)},
          {spread(sum_x, sum_xx), spread(sum_y, sum_yy)}};
}

// Shares something at `at` between the four nearest points of a square grid: add(x, y, share).
void Spread(Point at, int side, auto add) {
  const int left = static_cast<int>(std::floor(at.x)), top = static_cast<int>(std::floor(at.y));
  for (int y = std::max(top, 0); y <= std::min(top + 1, side - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(left + 1, side - 1); ++x) {
      add(x, y, (1 - std::abs(at.x - x)) * (1 - std::abs(at.y - y)));
    }
  }
}

// Centres the ink and scales it by its spread. A narrow drawing is widened only part of the way, so
// that an l stays a line.
Ink Normalise(const Ink& ink) {
  constexpr float kSpreadsAcross = 4.4f;
  const auto [centre, spread] = MomentsOf(ink);
  const float longer = std::max(spread.x, spread.y);
  const Point scale{kSide / (kSpreadsAcross * std::sqrt(spread.x * longer)),
                    kSide / (kSpreadsAcross * std::sqrt(spread.y * longer))};
  // Pixels that grow are cut into pieces, or they would leave gaps.
  const int pieces = static_cast<int>(std::ceil(std::max(scale.x, scale.y)));
  Ink square(kSide, kSide);
  for (int y = 0; y < ink.height * pieces; ++y) {
    for (int x = 0; x < ink.width * pieces; ++x) {
      const float value = ink.At(x / pieces, y / pieces);
      if (value <= 0) continue;
      const Point at{((x + 0.5f) / pieces - 0.5f - centre.x) * scale.x + (kSide - 1) / 2.f,
                     ((y + 0.5f) / pieces - 0.5f - centre.y) * scale.y + (kSide - 1) / 2.f};
      Spread(at, kSide, [&](int to_x, int to_y, float share) { square.At(to_x, to_y) += value * share; });
    }
  }
  return square;
}

// Blurs the rows and writes them as columns: done twice, it blurs both ways.
Ink BlurAndTranspose(const Ink& square) {
  constexpr std::array<float, 5> kKernel{1, 4, 6, 4, 1};
  Ink blurred(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      for (int from = std::max(x - 2, 0); from <= std::min(x + 2, kSide - 1); ++from) {
        blurred.At(y, x) += square.At(from, y) * kKernel[from - x + 2];
      }
    }
  }
  return blurred;
}

void AddGradient(Features& features, int x, int y, float dx, float dy) {
  const float strength = std::sqrt(dx * dx + dy * dy);
  const float direction = (std::atan2(dy, dx) / (2 * std::numbers::pi_v<float>)+1) * kDirections;
  const int first = static_cast<int>(direction);
  const float second_share = direction - first;
  const Point cell{(x + 0.5f) * kCells / kSide - 0.5f, (y + 0.5f) * kCells / kSide - 0.5f};
  Spread(cell, kCells, [&](int column, int row, float share) {
    float* directions = &features[(row * kCells + column) * kDirections];
    directions[first % kDirections] += strength * share * (1 - second_share);
    directions[(first + 1) % kDirections] += strength * share * second_share;
  });
}

}  // namespace

Features ExtractFeatures(const Ink& ink) {
  Features features{};
  if (ink.Amount() <= 0) return features;
  const Ink square = BlurAndTranspose(BlurAndTranspose(Normalise(ink)));
  for (int y = 1; y < kSide - 1; ++y) {
    for (int x = 1; x < kSide - 1; ++x) {
      const float dx = square.At(x + 1, y) - square.At(x - 1, y), dy = square.At(x, y + 1) - square.At(x, y - 1);
      if (dx != 0 || dy != 0) AddGradient(features, x, y, dx, dy);
    }
  }
  // Roots of shares of a whole: their squares add up to 1.
  const float total = std::max(std::accumulate(features.begin(), features.end(), 0.f), 1e-6f);
  for (float& feature : features) feature = std::sqrt(feature / total);
  return features;
}

}  // namespace local_services::handwriting
