#include "platform/speech/speech_decoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <numbers>
#include <numeric>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

constexpr char kAcousticModel[] = "/usr/share/pocketsphinx/model/en-us/en-us";
constexpr char kDictionary[] = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict";

// The model knows adults. Played slower, a child's voice sinks to where it can be understood;
// played faster, a very deep one rises there.
constexpr std::array kPlaybackSpeeds{1.11, 1.0, 0.89, 0.79, 0.7};

// An utterance is tried at the speeds nearest to what its pitch suggests (see kTriedBelowPitch), each on a
// decoder of its own. A decoder holds the whole model, and a speed further off hardly ever fits best.
constexpr size_t kPasses = 3;

using Cepstrum = std::array<mfcc_t, 13>;
static_assert(std::is_same_v<Cepstrum::value_type, float>, "the decoder keeps its means as floats");

// What each speech sound of a run costs beside a phrase, as a power of ten. Dearer, a run beats fewer phrases.
constexpr double kSoundCost = -1.5;
// What a run of speech sounds costs to begin, as a power of ten. A phrase is heard only when it fits better
// than every such run, when it fits no worse than kLeastFit a frame, and when its words take no more frames
// a speech sound than kMostFramesASound: noise, music and other languages fail one or another. People draw
// short words out far more than synthetic voices do, up to about 37 frames a sound in the tuning sets; a
// steady hum held for a second takes more than 40. The figures come from the tuning sets of scripts/speech-sets.
constexpr double kSoundsStart = -3;
constexpr double kLeastFit = -70;
constexpr int kMostFramesASound = 40;

// The mean of the voices that the model was trained on.
constexpr Cepstrum kUsualMean{41.f,   -5.29f, -.12f,  5.09f,  2.48f,  -4.07f, -1.37f,
                              -1.78f, -5.08f, -2.05f, -6.45f, -1.42f, 1.17f};

std::vector<std::string> SpokenWords(std::string phrase) {
  for (char& c : phrase) {
    const auto byte = static_cast<unsigned char>(c);
    c = std::isalpha(byte) || c == '\'' || c == '-' ? static_cast<char>(std::tolower(byte)) : ' ';
  }
  std::istringstream words(phrase);
  return {std::istream_iterator<std::string>(words), {}};
}

// The dictionary is American. Young children, and much of the world, sound no r after a vowel and may
// say the a of "grass" broadly.
std::string WithoutR(std::string phones) {
  static const std::pair<std::regex, const char*> kChanges[] = {
      {std::regex("(IH|IY|EH|UH) R(?! [AEIOU])"), "$1 AH"},
      {std::regex(" R(?! [AEIOU])"), ""},
      {std::regex("ER$"), "AH"},
      {std::regex("ER(?! [AEIOU])"), "EH"},
      {std::regex("AE (?=(S|F|TH|N S|N T)\\b)"), "AA "},
  };
  for (const auto& [from, to] : kChanges) phones = std::regex_replace(phones, from, to);
  return phones;
}

// The search also tries any run of these in place of the phrases: a sound that some run fits better than
// every phrase was most likely none of them.
constexpr const char* kSpeechSounds[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D", "DH", "EH", "ER", "EY",
                                         "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M", "N",  "NG", "OW", "OY",
                                         "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V", "W",  "Y",  "Z",  "ZH"};
// No word of the vocabulary holds an underscore.
constexpr char kSoundPrefix[] = "sound_";

// The part of the dictionary that the phrases need, and the grammar that allows any one of them.
struct Grammar {
  explicit Grammar(const std::vector<std::string>& vocabulary) {
    std::set<std::vector<std::string>> sentences;
    std::set<std::string> wanted;
    for (const std::string& phrase : vocabulary) {
      const auto& words = *sentences.insert(SpokenWords(phrase)).first;
      wanted.insert(words.begin(), words.end());
    }
    std::ifstream dictionary(kDictionary);
    for (std::string entry, phones; dictionary >> entry >> std::ws && std::getline(dictionary, phones);) {
      if (!wanted.contains(entry.substr(0, entry.find('(')))) continue;
      pronunciations[entry] = phones;
      if (wanted.contains(entry) && WithoutR(phones) != phones) pronunciations[entry + "(9)"] = WithoutR(phones);
    }
    for (const auto& words : sentences) {
      if (!words.empty() && std::ranges::all_of(words, [&](auto& word) { return pronunciations.contains(word); }))
        phrases.push_back(words);
    }
    for (const char* sound : kSpeechSounds) {
      sounds.push_back([&] {
        std::string word = kSoundPrefix;
        for (const char* c = sound; *c; ++c) word += static_cast<char>(std::tolower(*c));
        return word;
      }());
      pronunciations[sounds.back()] = sound;
    }
  }

  std::map<std::string, std::string> pronunciations;
  // In their spoken words.
  std::vector<std::vector<std::string>> phrases;
  std::vector<std::string> sounds;
};

// Any one phrase of the grammar, nothing but silence, or any run of speech sounds, which costs a little to
// begin and more the longer it is.
fsg_model_t* Choices(ps_decoder_t* decoder, const Grammar& grammar) {
  logmath_t* logmath = ps_get_logmath(decoder);
  const float weight = cmd_ln_float32_r(ps_get_config(decoder), "-lw");
  const auto cost = [&](double log10) { return static_cast<int32>(logmath_log10_to_log(logmath, log10) * weight); };
  constexpr int kStart = 0, kEnd = 1, kSounds = 2;
  int states = 3;
  for (const auto& words : grammar.phrases) states += static_cast<int>(words.size()) - 1;
  fsg_model_t* fsg = fsg_model_init("course", logmath, weight, states);
  fsg->start_state = kStart;
  fsg->final_state = kEnd;
  fsg_model_null_trans_add(fsg, kStart, kEnd, 0);
  for (const std::string& sound : grammar.sounds) {
    const int word = fsg_model_word_add(fsg, sound.c_str());
    fsg_model_trans_add(fsg, kStart, kSounds, cost(kSoundsStart + kSoundCost), word);
    fsg_model_trans_add(fsg, kSounds, kSounds, cost(kSoundCost), word);
  }
  fsg_model_null_trans_add(fsg, kSounds, kEnd, 0);
  const int32 phraseCost = cost(-std::log10(static_cast<double>(grammar.phrases.size())));
  int next = 3;
  for (const auto& words : grammar.phrases) {
    for (size_t i = 0, from = kStart; i < words.size(); ++i) {
      const int to = i + 1 == words.size() ? kEnd : next++;
      fsg_model_trans_add(fsg, from, to, i == 0 ? phraseCost : 0, fsg_model_word_add(fsg, words[i].c_str()));
      from = to;
    }
  }
  return fsg;
}

// Windowed-sinc interpolation; the model ignores the frequencies that may alias. A faint hiss is added because
// the model has never heard the dead silence of a noise gate.
std::vector<int16_t> PlayAtSpeed(std::span<const int16_t> samples, double speed) {
  constexpr int kReach = 6;
  const int count = static_cast<int>(samples.size());
  std::minstd_rand random;
  const float hiss = std::ranges::max(samples) * 0.002f;
  std::uniform_real_distribution<float> dither(-hiss, hiss);
  std::vector<int16_t> slowed(static_cast<size_t>(count / speed));
  for (size_t i = 0; i < slowed.size(); ++i) {
    const double at = i * speed;
    const int nearest = static_cast<int>(at);
    float sum = 0;
    for (int from = std::max(0, nearest - kReach + 1); from <= std::min(count - 1, nearest + kReach); ++from) {
      const auto x = static_cast<float>((at - from) * std::numbers::pi);
      sum += samples[from] * (std::abs(x) < 1e-4f ? 1 : kReach * std::sin(x) * std::sin(x / kReach) / (x * x));
    }
    slowed[i] = static_cast<int16_t>(std::clamp(sum + dither(random), -32768.f, 32767.f));
  }
  return slowed;
}

// The pitch of one voiced stretch in hertz, or 0: the shortest period after which it nearly repeats.
float PitchAt(std::span<const int16_t> window) {
  constexpr size_t kShortestPeriod = kSpeechSampleRate / 500, kLongestPeriod = kSpeechSampleRate / 70;
  double total = 0, best = 0.2;
  float pitch = 0;
  for (size_t period = 1; period <= kLongestPeriod; ++period) {
    double difference = 0;
    for (size_t i = 0; i + kLongestPeriod < window.size(); ++i) {
      const double step = window[i] - window[i + period];
      difference += step * step;
    }
    total += difference;
    if (period >= kShortestPeriod && difference * period < best * total) {
      best = difference * period / total;
      pitch = static_cast<float>(kSpeechSampleRate) / period;
    } else if (pitch > 0) {
      break;
    }
  }
  return pitch;
}

// In hertz, the pitch of a voice that the model understands best as it is.
constexpr float kUsualPitch = 140;

// The speeds tried are those nearest to one this much below the speed that the pitch suggests. Pitch tells
// a high voice from a deep one only roughly, and a high voice played too fast is misheard far more often than
// a deep one played too slowly.
constexpr double kTriedBelowPitch = 0.15;

// What a speed's fit loses a frame, times the square of its distance from a speed kDoubtedBelowPitch below the
// one that the pitch suggests. Another speed often fits a similar word better than the right speed fits the
// right one. The figures come from the tuning set of scripts/speech-sets.
constexpr double kSpeedDoubt = 150;
constexpr double kDoubtedBelowPitch = 0.05;

// The playback speed that a voice of this pitch most likely needs.
double SpeedForVoice(std::span<const int16_t> samples) {
  constexpr size_t kWindow = 640;
  std::vector<float> pitches;
  for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 2) {
    if (const float pitch = PitchAt(samples.subspan(at, kWindow)); pitch > 0) pitches.push_back(pitch);
  }
  if (pitches.empty()) return 1;
  std::ranges::sort(pitches);
  return std::min(1.1, std::pow(kUsualPitch / pitches[pitches.size() / 2], 0.3));
}

}  // namespace

// Decodes utterances at one playback speed.
class SpeechDecoder::Pass final {
 public:
  struct Guess {
    std::string text;
    double fit = -INFINITY;
    bool isLikely = false;
  };

  explicit Pass(const Grammar& grammar) {
    // All senones are scored so that the passes' scores can be compared.
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", kAcousticModel, "-bestpath", "no", "-remove_silence", "no",
                    "-remove_dc", "yes", "-compallsen", "yes", "-silprob", "0.1", nullptr);
    _decoder.reset(ps_init(config));
    cmd_ln_free_r(config);
    if (!_decoder) throw std::runtime_error(std::string("cannot load the speech model ") + kAcousticModel);
    ps_get_feat(_decoder.get())->cmn = CMN_NONE;  // RemoveMean does it.
    for (const auto& [word, phones] : grammar.pronunciations) {
      ps_add_word(_decoder.get(), word.c_str(), phones.c_str(), FALSE);
      _sounds[word] = static_cast<int>(std::ranges::count(phones, ' ')) + 1;
    }
    fsg_model_t* fsg = Choices(_decoder.get(), grammar);
    const bool built = ps_set_fsg(_decoder.get(), "course", fsg) >= 0 && ps_set_search(_decoder.get(), "course") >= 0;
    fsg_model_free(fsg);
    if (!built) throw std::runtime_error("cannot build the speech grammar");
  }

  // `mean` is that of the earlier utterances played at that speed.
  Guess Decode(std::span<const int16_t> samples, double speed, double doubted_from, Cepstrum& mean) {
    std::vector<Cepstrum> frames = Analyse(PlayAtSpeed(samples, speed));
    if (frames.empty()) return {};
    RemoveMean(frames, mean);
    const Path phrase = Search(frames);
    if (phrase.text.empty()) return {};
    const bool isLikely = phrase.text.find(kSoundPrefix) == std::string::npos && phrase.fit >= kLeastFit &&
                          phrase.frames <= kMostFramesASound * phrase.sounds;
    return {phrase.text, phrase.fit - kSpeedDoubt * std::pow(doubted_from - speed, 2), isLikely};
  }

 private:
  struct Path {
    std::string text;
    double fit = -INFINITY;      // On average over the frames.
    int frames = 0, sounds = 0;  // Those of its words, silence left out.
  };

  Path Search(std::vector<Cepstrum> frames) {
    std::vector<mfcc_t*> rows = RowsOf(frames);
    ps_start_utt(_decoder.get());
    ps_process_cep(_decoder.get(), rows.data(), static_cast<int>(rows.size()), FALSE, TRUE);
    ps_end_utt(_decoder.get());
    int32 score = 0;
    const char* text = ps_get_hyp(_decoder.get(), &score);
    Path path{text ? text : "", static_cast<double>(score) / frames.size()};
    for (ps_seg_t* word = ps_seg_iter(_decoder.get()); word; word = ps_seg_next(word)) {
      const auto sounds = _sounds.find(ps_seg_word(word));
      if (sounds == _sounds.end()) continue;  // Silence or a filler.
      int first = 0, last = 0;
      ps_seg_frames(word, &first, &last);
      path.frames += last - first + 1;
      path.sounds += sounds->second;
    }
    return path;
  }

  static std::vector<mfcc_t*> RowsOf(std::vector<Cepstrum>& frames) {
    std::vector<mfcc_t*> rows;
    for (Cepstrum& frame : frames) rows.push_back(frame.data());
    return rows;
  }

  std::vector<Cepstrum> Analyse(const std::vector<int16_t>& samples) {
    std::vector<Cepstrum> frames(samples.size() / (kSpeechSampleRate / 100) + 1);
    std::vector<mfcc_t*> rows = RowsOf(frames);
    const int16_t* next = samples.data();
    size_t left = samples.size();
    auto count = static_cast<int32>(frames.size());
    fe_t* front_end = ps_get_fe(_decoder.get());
    fe_start_utt(front_end);
    fe_process_frames(front_end, &next, &left, rows.data(), &count, nullptr);
    frames.resize(count);
    return frames;
  }

  // The mean of one short word says as much about the word as about the voice and the microphone, so
  // half of what is removed is the mean of the utterances before it. Loudness, the first coefficient,
  // goes by the peak, which does not depend on how much silence lies around the word.
  static void RemoveMean(std::vector<Cepstrum>& frames, Cepstrum& runningMean) {
    constexpr float kPeakOverMean = 25;
    const float peak = std::ranges::max(frames)[0];
    for (Cepstrum& frame : frames) frame[0] -= peak - kPeakOverMean;
    for (size_t i = 1; i < runningMean.size(); ++i) {
      float own = 0;
      for (const Cepstrum& frame : frames) own += frame[i] / frames.size();
      const float mean = (runningMean[i] + own) / 2;
      for (Cepstrum& frame : frames) frame[i] -= mean;
      runningMean[i] = std::lerp(runningMean[i], own, 0.25f);
    }
  }

  std::unique_ptr<ps_decoder_t, decltype(&ps_free)> _decoder{nullptr, ps_free};
  // How many speech sounds each word of the dictionary has.
  std::map<std::string, int> _sounds;
};

SpeechDecoder::SpeechDecoder(const std::vector<std::string>& phrases) {
  err_set_logfp(nullptr);
  const Grammar grammar(phrases);
  for (size_t i = 0; i < kPasses; ++i) _passes.push_back(std::make_unique<Pass>(grammar));
  _means.assign(kPlaybackSpeeds.size(), kUsualMean);
}

SpeechDecoder::~SpeechDecoder() = default;

std::string SpeechDecoder::Decode(std::span<const int16_t> samples, const std::vector<std::string>& favoured) {
  if (samples.empty()) return {};
  const double likely_speed = SpeedForVoice(samples);
  std::array<size_t, kPlaybackSpeeds.size()> nearest;
  std::iota(nearest.begin(), nearest.end(), 0);
  std::ranges::stable_sort(nearest, {},
                           [&](size_t i) { return std::abs(kPlaybackSpeeds[i] - (likely_speed - kTriedBelowPitch)); });
  std::vector<std::future<Pass::Guess>> guesses;
  for (size_t i = 0; i < _passes.size(); ++i) {
    const size_t speed = nearest[i];
    guesses.push_back(std::async(std::launch::async, &Pass::Decode, _passes[i].get(), samples, kPlaybackSpeeds[speed],
                                 likely_speed - kDoubtedBelowPitch, std::ref(_means[speed])));
  }
  std::vector<Pass::Guess> heard;
  for (auto& pending : guesses) heard.push_back(pending.get());
  const Pass::Guess& best = std::ranges::max(heard, {}, &Pass::Guess::fit);
  if (best.isLikely) return best.text;
  for (const std::string& phrase : favoured) {
    const std::vector<std::string> words = SpokenWords(phrase);
    for (const Pass::Guess& guess : heard) {
      if (guess.isLikely && SpokenWords(guess.text) == words) return guess.text;
    }
  }
  return "";
}

}  // namespace platform
