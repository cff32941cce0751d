/*
 * Weights the samples with a window that fades out both ends, then measures one frequency at a
 * time. Empty input gives an empty result.
 */
#include "engine/audio/spectrum.h"

#include <complex>

#include "engine/core/math.h"

namespace engine {

std::vector<float> SpectrumOf(std::span<const float> samples) {
  const auto count = static_cast<float>(samples.size());
  std::vector<float> windowed;
  for (const float sample : samples) {
    // The size so far is the index of this sample.
    const float phase = 2 * kPi * static_cast<float>(windowed.size()) / count;
    windowed.push_back(sample * (0.35875f - 0.48829f * std::cos(phase) + 0.14128f * std::cos(2 * phase) -
                                 0.01168f * std::cos(3 * phase)));
  }
  // A display has few bands, so the plain transform is quick enough.
  std::vector<float> bands;
  while (bands.size() < samples.size() / 2) {
    const std::complex<float> turn = std::polar(1.f, 2 * kPi * static_cast<float>(bands.size()) / count);
    std::complex<float> sum;
    // Horner's rule: each step turns the earlier samples once more, which spares a sine and cosine
    // per sample. Only the phase differs from the usual transform, and `std::abs` drops it.
    for (const float sample : windowed) sum = sum * turn + sample;
    bands.push_back(std::abs(sum) / count);
  }
  return bands;
}

}  // namespace engine
