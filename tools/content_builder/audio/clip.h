#pragma once

#include <filesystem>
#include <vector>

#include "support/product.h"

namespace content {

// Levels in decibels below full scale. Voices stand out; music stays behind them.
inline constexpr double kVoiceLoudness = -18;
inline constexpr double kEffectLoudness = -21;
inline constexpr double kMusicLoudness = -29;

struct Clip {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved

  static Clip Read(const std::filesystem::path& file);

  double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
  // Drops the silence at both ends, and fades out.
  void TrimSilence();
  // Sets the level of the parts that sound; peaks that would clip are rounded off.
  void SetLoudness(double decibels);
  Product ToVorbis() const;
};

}  // namespace content
