#include "platform/speech/speech_decoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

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

// An utterance is tried at the speeds nearest to what its pitch suggests, each on a decoder of its own.
// A decoder holds the whole model, and a speed further off hardly ever fits best.
constexpr size_t kPasses = 3;

// How much worse, per frame, the phrase that the listener awaits may fit than the best one and still be
// taken. The model knows adult voices from a microphone, and on other voices it confuses words that
// share their vowel or most of their sounds: "hat" and "hand", "pie" and "five".
constexpr double kLeniency = 7;

using Cepstrum = std::array<mfcc_t, 13>;
static_assert(std::is_same_v<Cepstrum::value_type, float>, "the decoder keeps its means as floats");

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

// As the decoder gives it.
std::string Spoken(const std::string& phrase) {
  std::string spoken;
  for (const std::string& word : SpokenWords(phrase)) spoken += (spoken.empty() ? "" : " ") + word;
  return spoken;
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

// The part of the dictionary that the phrases need, and the grammar that allows any one of them.
struct Grammar {
  explicit Grammar(const std::vector<std::string>& phrases) {
    std::set<std::vector<std::string>> sentences;
    std::set<std::string> wanted;
    for (const std::string& phrase : phrases) {
      const auto& words = *sentences.insert(SpokenWords(phrase)).first;
      wanted.insert(words.begin(), words.end());
    }
    std::ifstream dictionary(kDictionary);
    for (std::string entry, phones; dictionary >> entry >> std::ws && std::getline(dictionary, phones);) {
      if (!wanted.contains(entry.substr(0, entry.find('(')))) continue;
      pronunciations[entry] = phones;
      if (wanted.contains(entry) && WithoutR(phones) != phones) pronunciations[entry + "(9)"] = WithoutR(phones);
    }
    std::string choices = "<NULL>";
    for (const auto& words : sentences) {
      if (words.empty() || !std::ranges::all_of(words, [&](auto& word) { return pronunciations.contains(word); }))
        continue;
      choices += " |";
      for (const std::string& word : words) choices += " " + word;
      allowed.insert(choices.substr(choices.rfind('|') + 2));
    }
    rules = RulesFor(choices);
  }

  static std::string RulesFor(const std::string& choices) {
    return "#JSGF V1.0; grammar course; public <answer> = " + choices + ";";
  }

  // In their spoken words.
  std::set<std::string> allowed;
  std::map<std::string, std::string> pronunciations;
  std::string rules;
};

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

// The playback speed that a voice of this pitch most likely needs.
double SpeedForVoice(std::span<const int16_t> samples) {
  constexpr size_t kWindow = 640;
  std::vector<float> pitches;
  for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 2) {
    if (const float pitch = PitchAt(samples.subspan(at, kWindow)); pitch > 0) pitches.push_back(pitch);
  }
  if (pitches.empty()) return 1;
  std::ranges::sort(pitches);
  return std::min(1.1, std::pow(160 / pitches[pitches.size() / 2], 0.3));
}

}  // namespace

// Decodes utterances at one playback speed.
class SpeechDecoder::Pass final {
 public:
  struct Guess {
    std::string text;
    double fit = -INFINITY;
    double expectedFit = -INFINITY;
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
    }
    if (ps_set_jsgf_string(_decoder.get(), "course", grammar.rules.c_str()) < 0 ||
        ps_set_search(_decoder.get(), "course") < 0) {
      throw std::runtime_error("cannot build the speech grammar");
    }
  }

  // `expected` is a phrase of the grammar in its spoken words, or empty. `mean` is that of the earlier
  // utterances played at that speed.
  Guess Decode(std::span<const int16_t> samples, double speed, double likely_speed, const std::string& expected,
               Cepstrum& mean) {
    std::vector<Cepstrum> frames = Analyse(PlayAtSpeed(samples, speed));
    if (frames.empty()) return {};
    RemoveMean(frames, mean);
    const double surprise = 50 * std::pow(likely_speed - speed, 2);
    Guess guess = Search("course", frames);
    guess.fit -= surprise;
    if (!expected.empty() && guess.text != expected && Expect(expected)) {
      guess.expectedFit = Search("expected", frames).fit - surprise;
    }
    return guess;
  }

 private:
  // The best phrase of that grammar, and how well it fits each frame.
  Guess Search(const char* grammar, std::vector<Cepstrum> frames) {
    std::vector<mfcc_t*> rows = RowsOf(frames);
    if (ps_set_search(_decoder.get(), grammar) < 0) return {};
    ps_start_utt(_decoder.get());
    ps_process_cep(_decoder.get(), rows.data(), static_cast<int>(rows.size()), FALSE, TRUE);
    ps_end_utt(_decoder.get());
    int32 score = 0;
    const char* text = ps_get_hyp(_decoder.get(), &score);
    if (!text || !*text) return {};
    return {text, static_cast<double>(score) / frames.size()};
  }

  // Readies the grammar that allows only that phrase.
  bool Expect(const std::string& phrase) {
    if (phrase == _expected) return true;
    _expected.clear();
    if (ps_set_jsgf_string(_decoder.get(), "expected", Grammar::RulesFor(phrase).c_str()) < 0) return false;
    _expected = phrase;
    return true;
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

  std::string _expected;
  std::unique_ptr<ps_decoder_t, decltype(&ps_free)> _decoder{nullptr, ps_free};
};

SpeechDecoder::SpeechDecoder(const std::vector<std::string>& phrases) {
  err_set_logfp(nullptr);
  const Grammar grammar(phrases);
  for (size_t i = 0; i < kPasses; ++i) _passes.push_back(std::make_unique<Pass>(grammar));
  _phrases = grammar.allowed;
  _means.assign(kPlaybackSpeeds.size(), kUsualMean);
}

SpeechDecoder::~SpeechDecoder() = default;

std::string SpeechDecoder::Decode(std::span<const int16_t> samples, const std::string& expected) {
  if (samples.empty()) return {};
  const double likely_speed = SpeedForVoice(samples);
  std::string awaited = Spoken(expected);
  if (!_phrases.contains(awaited)) awaited.clear();
  std::array<size_t, kPlaybackSpeeds.size()> nearest;
  std::iota(nearest.begin(), nearest.end(), 0);
  std::ranges::stable_sort(nearest, {}, [&](size_t i) { return std::abs(kPlaybackSpeeds[i] - likely_speed); });
  std::vector<std::future<Pass::Guess>> guesses;
  for (size_t i = 0; i < _passes.size(); ++i) {
    const size_t speed = nearest[i];
    guesses.push_back(std::async(std::launch::async, &Pass::Decode, _passes[i].get(), samples, kPlaybackSpeeds[speed],
                                 likely_speed, awaited, std::ref(_means[speed])));
  }
  Pass::Guess best;
  double awaitedFit = -INFINITY;
  for (auto& pending : guesses) {
    Pass::Guess guess = pending.get();
    awaitedFit = std::max(awaitedFit, guess.text == awaited ? guess.fit : guess.expectedFit);
    if (guess.fit > best.fit) best = std::move(guess);
  }
  return !awaited.empty() && awaitedFit >= best.fit - kLeniency ? awaited : best.text;
}

}  // namespace platform
