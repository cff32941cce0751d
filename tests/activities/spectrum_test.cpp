/*
 * Feeds a steady quiet sine through the spectrum into the meter for 300 frames, five seconds, and
 * compares two bars.
 */
#include "engine/audio/spectrum.h"

#include <gtest/gtest.h>

#include "activities/video/spectrum_meter.h"

namespace {

using TheTolvenzaCompany::Song::SpectrumMeter;

TEST(SongSpectrum, ASoftToneFillsItsOwnBarAndLeavesDistantOnesEmpty) {
  constexpr int kBand = 20;
  std::vector<float> tone;
  // Over this many samples the sine makes exactly 20 full turns, which puts it in band 20.
  for (int i = 0; i < 2 * SpectrumMeter::kBands; ++i) {
    tone.push_back(0.2f * std::sin(engine::kPi * kBand * static_cast<float>(i) / SpectrumMeter::kBands));
  }
  SpectrumMeter meter;
  for (int frame = 0; frame < 300; ++frame) meter.Follow(engine::SpectrumOf(tone), 1.f / 60);
  EXPECT_NEAR(meter.Bars()[kBand], 1, 0.01);
  EXPECT_LT(meter.Bars()[kBand + 5], 0.01);
}

}  // namespace
