/*
 * Reads a sound into interleaved float samples, trims its quiet ends, brings it to a wanted
 * loudness and encodes it as Ogg Vorbis. Trimming and levelling both measure against the clip's
 * peak, so a silent clip is refused in either step.
 */
#include "audio/clip.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sndfile.hh>

#include "support/files.h"
#include "support/refusal.h"

namespace content {
namespace {

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  if (peak < 1e-4f) Refuse("the sound is silent");
  return peak;
}

// The root mean square over the 20 ms windows within 20 dB of the loudest.
double SoundingLevel(const Clip& clip) {
  // Counts samples of all channels: 44,100 Hz in stereo gives 1764. The extra entry below takes
  // the remainder, which is divided by a full window and so counts as quieter.
  const size_t window = clip.rate * clip.channels / 50;
  std::vector<double> powers(clip.samples.size() / window + 1);
  for (size_t i = 0; i < clip.samples.size(); ++i) powers[i / window] += clip.samples[i] * clip.samples[i] / window;
  // These are powers, so 20 dB is a factor of 100.
  const double gate = std::ranges::max(powers) / 100;
  std::erase_if(powers, [&](double power) { return power < gate; });
  return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size());
}

float Limited(float sample) {
  constexpr float kKnee = 0.6f, kRoom = 0.3f;
  const float over = std::abs(sample) - kKnee;
  return over <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
}

void WriteVorbis(const Clip& clip, const std::string& path) {
  SndfileHandle out(path, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, clip.channels, clip.rate);
  if (out.error()) Refuse("{}", out.strError());
  double quality = 0.4;
  out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  const sf_count_t total = std::ssize(clip.samples), chunk = 4096 * clip.channels;  // the encoder works on the stack
  for (sf_count_t done = 0; done < total; done += chunk) {
    if (out.write(&clip.samples[done], std::min(chunk, total - done)) <= 0) Refuse("{}", out.strError());
  }
}

}  // namespace

Clip Clip::Read(const fs::path& file) {
  SndfileHandle in(file.string());
  if (in.error()) Refuse("{}", in.strError());
  Clip clip{in.samplerate(), in.channels(), std::vector<float>(in.frames() * in.channels())};
  // Keeps only the samples that were really read, which may be fewer than the header promised.
  clip.samples.resize(in.read(clip.samples.data(), std::ssize(clip.samples)));
  return clip;
}

void Clip::TrimSilence() {
  const float floor = Peak(samples) / 200;
  const auto sounds = [&](float sample) { return std::abs(sample) > floor; };
  // Dividing by the channels gives whole frames, so that cuts never shift one channel against
  // another.
  const ptrdiff_t first = (std::ranges::find_if(samples, sounds) - samples.begin()) / channels;
  const ptrdiff_t last = (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), sounds)) / channels;
  const ptrdiff_t lead = rate / 100, fade = rate / 25;
  // May lengthen the clip with zeros when the sound runs to its end, so the fade has its full 40
  // ms.
  samples.resize((last + fade) * channels);
  for (ptrdiff_t i = 0; i < fade * channels; ++i) samples.rbegin()[i] *= static_cast<float>(i) / (fade * channels);
  // The front goes last, because `last` is counted from the old beginning. Up to 10 ms before the
  // first sound is kept.
  samples.erase(samples.begin(), samples.begin() + std::max<ptrdiff_t>(0, first - lead) * channels);
}

void Clip::SetLoudness(double decibels) {
  // Caps the raised peak at 1.3, which `Limited` turns into about 0.89; a clip with high peaks may
  // therefore stay below the wanted loudness.
  const double most = 1.3 / Peak(samples);
  const double gain = std::min(most, std::pow(10, decibels / 20) / SoundingLevel(*this));
  for (float& sample : samples) sample = Limited(static_cast<float>(sample * gain));
}

Product Clip::ToVorbis() const {
  // A file in memory still has a path under /proc, which the encoder can open. It must stay open
  // until the result has been read back.
  const int memory = memfd_create("clip", MFD_CLOEXEC);
  const std::string path = fmt::format("/proc/self/fd/{}", memory);
  WriteVorbis(*this, path);
  Product product{ReadFile(path), {{"length", std::round(Seconds() * 1e4) / 1e4}}};
  close(memory);
  return product;
}

}  // namespace content
