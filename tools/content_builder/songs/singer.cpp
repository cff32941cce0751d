#include "songs/singer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "music/performance.h"
#include "support/refusal.h"

namespace content {
namespace {

constexpr int kRate = 44100;
// Festival's voice is a man's. It sings lower and slower than written, and played back faster it is a child's.
constexpr int kSungRate = 34000;
constexpr double kSpeedUp = static_cast<double>(kRate) / kSungRate;
constexpr double kConsonant = 0.065, kBreath = 0.1, kSlide = 0.03;  // seconds
constexpr double kBandLoudness = -26;

// A held note begins to waver a little.
double PitchAt(const Syllable& syllable, double time) {
  const Note* note = &syllable.notes.front();
  for (const Note& later : syllable.notes) note = later.start <= time ? &later : note;
  const double held = time - note->start;
  const double vibrato = 0.2 * std::clamp((held - 0.25) * 4, 0.0, 1.0) * std::sin(2 * std::numbers::pi * 5.5 * held);
  return 440 * std::exp2((note->key + vibrato - 69) / 12);
}

// Writes the song as Festival's segments: a phone, its length, and pitch targets within it.
class SegmentWriter final {
 public:
  std::string Write(const std::vector<Syllable>& syllables) {
    for (size_t i = 0; i < syllables.size(); ++i) {
      Add(syllables[i], i + 1 < syllables.size() ? &syllables[i + 1] : nullptr);
    }
    Phone("pau", _time + 0.3, syllables.back());
    return _text;
  }

 private:
  // The vowel falls on the beat, so a syllable's first consonants take their time from the note before.
  void Add(const Syllable& syllable, const Syllable* next) {
    const double onset = syllable.Start() - syllable.before.size() * kConsonant;
    if (onset - _time > kBreath / 2) Phone("pau", onset, syllable);
    Consonants(syllable.before, syllable.Start(), syllable);

    const double length = syllable.End() - syllable.Start();
    const bool rests = !next || next->Start() - syllable.End() > kBreath;
    const size_t leading = rests ? 0 : next->before.size();
    const double each = std::min(kConsonant, 0.55 * length / std::max<size_t>(1, syllable.after.size() + leading));
    const double end = syllable.End() - leading * each - (length > 0.8 && !rests ? kBreath : 0);
    Phone(syllable.vowel, end - syllable.after.size() * each, syllable);
    Consonants(syllable.after, end, syllable);
  }

  void Consonants(const Strings& phones, double end, const Syllable& syllable) {
    for (size_t i = 0; i < phones.size(); ++i) Phone(phones[i], _time + (end - _time) / (phones.size() - i), syllable);
  }

  void Phone(const std::string& name, double end, const Syllable& syllable) {
    _text += fmt::format("({} {:.5f}", name, (end - _time) * kSpeedUp);
    for (double time = _time + kSlide / 3; time < end; time += kSlide) {
      _text += fmt::format(" ({:.4f} {:.2f})", (time - _time) * kSpeedUp, PitchAt(syllable, time) / kSpeedUp);
    }
    _text += ")\n";
    _time = end;
  }

  std::string _text;
  double _time = 0;
};

Clip RunFestival(const std::string& segments) {
  const int memory = memfd_create("voice", 0);
  const std::string path = fmt::format("/proc/self/fd/{}", memory);
  FILE* festival = popen("festival --pipe", "w");
  if (!festival) Refuse("cannot start Festival");
  fmt::print(festival,
             "(voice_kal_diphone)\n(set! song (utt.synth (Utterance Segments ({}))))\n"
             "(utt.wave.resample song {})\n(utt.save.wave song \"{}\" 'riff)\n",
             segments, kSungRate, path);
  if (pclose(festival) != 0) Refuse("Festival failed");
  Clip voice = Clip::Read(path);
  close(memory);
  return voice;
}

}  // namespace

Clip Sing(const Song& song) {
  Clip voice = RunFestival(SegmentWriter().Write(song.Syllables()));
  voice.rate = kRate;
  voice.SetLoudness(kVoiceLoudness);
  return voice;
}

Clip Record(const Song& song) {
  Score score = song.band;
  score.loops = true;  // which keeps its length and both channels; the last notes die away within it
  Clip mix = Perform(score);
  mix.SetLoudness(kBandLoudness);
  const Clip voice = Sing(song);
  const size_t count = std::min(mix.samples.size(), 2 * voice.samples.size());
  for (size_t i = 0; i < count; ++i) mix.samples[i] += voice.samples[i / 2];
  mix.SetLoudness(kVoiceLoudness);
  return mix;
}

}  // namespace content
