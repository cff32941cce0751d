#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace TheTolvenzaCompany::Song {

// Turns the sound's spectrum into bars from 0 to 1, measured against a peak that sinks slowly.
class SpectrumMeter final {
 public:
  static constexpr int kBands = 128;

  // The bands below 18 kHz.
  static int AudibleBands(float sampleRate) {
    return static_cast<int>(engine::Clamp01(18000 / (sampleRate / 2)) * kBands);
  }

  void Follow(std::span<const float> bands, float seconds) {
    _maxValue = engine::Lerp(_maxValue, 0.f, 2 * seconds);
    for (const float band : bands) _maxValue = std::max(_maxValue, band);
    if (_maxValue <= 0.01f) _maxValue = 1;
    for (size_t i = 0; i < bands.size(); ++i) {
      _spectrumSamplesSmooth.at(i) = engine::Lerp(_spectrumSamplesSmooth[i], bands[i] / _maxValue, 15 * seconds);
    }
  }

  const std::vector<float>& Bars() const { return _spectrumSamplesSmooth; }

 private:
  std::vector<float> _spectrumSamplesSmooth = std::vector<float>(kBands);
  float _maxValue = 1;
};

}  // namespace TheTolvenzaCompany::Song
