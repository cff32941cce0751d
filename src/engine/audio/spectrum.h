#pragma once

#include <span>
#include <vector>

namespace engine {

// Half as many magnitudes as there are samples, from 0 Hz up to half the sample rate, through a Blackman-Harris window.
std::vector<float> SpectrumOf(std::span<const float> samples);

}  // namespace engine
