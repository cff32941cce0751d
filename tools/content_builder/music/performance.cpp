/*
 * Renders a score into one interleaved stereo buffer in two passes: FluidSynth plays the General
 * MIDI notes, then AddTone mixes in the sine and noise notes. The order matters, since the
 * synthesiser overwrites the buffer while AddTone adds to it. The buffer runs 1.5 s past the
 * score's end; a loop folds that tail onto its start, and an effect fades it and becomes mono.
 * Loudness is set last, on the finished clip.
 */
#include "music/performance.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <random>

#include "support/refusal.h"

namespace content {
namespace {

constexpr int kRate = 44100;
constexpr int kBendRange = 24;
// Counted from zero, so this is the channel that General MIDI numbers 10.
constexpr int kDrumChannel = 9;

size_t FrameAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// Plays the General MIDI notes of a score.
class Orchestra final {
 public:
  Orchestra() {
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.4);
    _synth.reset(new_fluid_synth(_settings.get()));
    _font = fluid_synth_sfload(_synth.get(), SOUND_FONT, 0);
    if (_font == FLUID_FAILED) Refuse("cannot load {}", SOUND_FONT);
  }

  void Schedule(const Note& note) {
    const int channel = ChannelOf(note.instrument);
    fluid_synth_t* synth = _synth.get();
    // A note without glide runs this once, at t = 0, which undoes a bend that an earlier note left
    // on the channel.
    for (double t = 0; t < (note.glide ? note.length : 1e-9); t += 0.004) {
      // 8192 is the centre and each half spans kBendRange semitones: halfway through a glide of 24
      // this gives 12288. The top would be 16384, one more than MIDI allows, hence the clamp.
      const int bend = std::clamp(static_cast<int>(8192 * (1 + note.glide * t / note.length / kBendRange)), 0, 16383);
      _events.emplace(FrameAt(note.start + t), [=] { fluid_synth_pitch_bend(synth, channel, bend); });
    }
    // A multimap keeps equal frames in the order of insertion, so the bend at t = 0 is set before
    // the note sounds.
    _events.emplace(FrameAt(note.start), [=] { fluid_synth_noteon(synth, channel, note.key, note.velocity); });
    // Released a little early, so that the same key can be struck again right at the note's end.
    _events.emplace(FrameAt(note.start + note.length * 0.95), [=] { fluid_synth_noteoff(synth, channel, note.key); });
  }

  void Play(std::vector<float>& stereo) {
    // An empty event at the last frame makes the loop render the tail after the last note. No
    // other event may lie beyond it, because rendering goes on to the last event in the map.
    _events.emplace(stereo.size() / 2, [] {});
    size_t done = 0;
    for (const auto& [frame, event] : _events) {
      float* out = stereo.data() + 2 * done;
      // Both channels write to the same memory, from offsets 0 and 1 in steps of 2, which
      // interleaves them.
      if (frame > done) fluid_synth_write_float(_synth.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
      done = frame;
      event();
    }
  }

 private:
  int ChannelOf(int instrument) {
    if (const auto known = _channels.find(instrument); known != _channels.end()) return known->second;
    const bool drums = instrument == kDrums;
    const int next = static_cast<int>(_channels.size());
    // Melodic instruments skip the drum channel: with nine entries in the map, the next one gets
    // channel 10. The drums' own entry counts too, so it uses up a number.
    const int channel = drums ? kDrumChannel : next + (next >= kDrumChannel);
    if (channel > 15) Refuse("too many instruments");
    fluid_synth_program_select(_synth.get(), channel, _font, drums ? 128 : 0, drums ? 0 : instrument);
    fluid_synth_pitch_wheel_sens(_synth.get(), channel, kBendRange);
    fluid_synth_cc(_synth.get(), channel, 91, 45);  // reverb
    return _channels[instrument] = channel;
  }

  // Declared before _synth and so destroyed after it, as the synthesiser needs its settings until
  // it is deleted.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
  int _font = 0;
  std::map<int, int> _channels;
  std::multimap<size_t, std::function<void()>> _events;
};

void AddTone(const Note& note, std::vector<float>& stereo) {
  using std::numbers::pi;
  // Seeded by the key, so that a note sounds the same in each build.
  std::minstd_rand random(note.key);
  std::uniform_real_distribution<double> hiss(-1, 1);
  double phase = 0, low = 0, band = 0;
  const size_t first = FrameAt(note.start), count = FrameAt(note.length);
  for (size_t i = 0; i < count; ++i) {
    const double along = static_cast<double>(i) / count;
    // The phase step per frame. Key 69 is 440 Hz, so key 57 with a glide of 12 climbs from 220 to
    // 440 Hz.
    const double turn = 2 * pi * 440 * std::exp2((note.key + note.glide * along - 69) / 12) / kRate;
    double sample = 0;
    if (note.instrument == kSine) {
      // Summing the steps keeps the wave continuous while the pitch glides. The factors below fade
      // in over 130 frames, about 3 ms, and fall to zero at the end, which avoids clicks.
      phase += turn;
      sample = (std::sin(phase) + 0.12 * std::sin(2 * phase)) * std::min(1.0, i / 130.0) * (1 - along * along);
    } else {
      const double tuning = std::min(turn, 1.0);  // a state-variable filter, which is stable up to here
      low += tuning * band;
      band += tuning * (hiss(random) - low - 0.6 * band);
      // The swell is zero at both ends and fullest a quarter of the way through, where the root is
      // 0.5.
      sample = 3 * band * std::pow(std::sin(pi * std::sqrt(along)), 2);
    }
    for (size_t side : {0, 1}) stereo[2 * (first + i) + side] += static_cast<float>(sample * note.velocity / 4000);
  }
}

std::vector<float> PlayStereo(const Score& score) {
  constexpr double kRingOut = 1.5;
  std::vector<float> stereo(2 * FrameAt(score.length + kRingOut));
  Orchestra orchestra;
  for (const Note& note : score.notes) {
    if (note.instrument <= kDrums) orchestra.Schedule(note);
  }
  orchestra.Play(stereo);
  for (const Note& note : score.notes) {
    if (note.instrument > kDrums) AddTone(note, stereo);
  }
  return stereo;
}

Clip AsLoop(const std::vector<float>& stereo, double length) {
  Clip clip{kRate, 2, std::vector<float>(2 * FrameAt(length))};
  // A 10 s loop comes with 11.5 s of sound, and the last 1.5 s is added to its first 1.5 s. The
  // length must round to at least one frame, or the modulo divides by zero.
  for (size_t i = 0; i < stereo.size(); ++i) clip.samples[i % clip.samples.size()] += stereo[i];
  return clip;
}

// Games wait for an effect's end, so bells are damped soon after the last note.
Clip AsEffect(const std::vector<float>& stereo, double length) {
  Clip clip{kRate, 1, std::vector<float>(stereo.size() / 2)};
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    const double late = std::max(0.0, static_cast<double>(i) / kRate - length);
    // Nothing is damped up to the score's end; half a second later the factor is exp(-3.5), about
    // 0.03.
    clip.samples[i] = static_cast<float>((stereo[2 * i] + stereo[2 * i + 1]) * std::exp(-14 * late * late));
  }
  clip.TrimSilence();
  return clip;
}

}  // namespace

Clip Perform(const Score& score) {
  Clip clip = (score.loops ? AsLoop : AsEffect)(PlayStereo(score), score.length);
  clip.SetLoudness((score.loops ? kMusicLoudness : kEffectLoudness) + score.gain);
  return clip;
}

}  // namespace content
