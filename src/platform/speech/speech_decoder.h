#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kSpeechSampleRate = 16000;

// Turns one utterance into the word or sentence of a vocabulary that it sounds most like.
class SpeechDecoder final {
 public:
  // Phrases with a word that the dictionary lacks are left out. Throws std::runtime_error when the
  // acoustic model is not installed.
  explicit SpeechDecoder(const std::vector<std::string>& phrases);
  ~SpeechDecoder();

  // Takes mono samples at kSpeechSampleRate. Gives the lower-case words of the phrase heard, or nothing when
  // some run of speech sounds fits better than every phrase, or the likeliest fits too poorly to be meant.
  // When the speed that fits best hears no phrase, a favoured phrase that another speed heard is taken: the
  // phrase that the app expects may be said more slowly or more highly than the voice's pitch suggests.
  // Where the best speed hears another phrase, that phrase stands, for a near twin of the favoured one would
  // otherwise pass for it.
  std::string Decode(std::span<const int16_t> samples, const std::vector<std::string>& favoured = {});

 private:
  class Pass;
  std::vector<std::unique_ptr<Pass>> _passes;
  // Of the voices heard so far, at each playback speed.
  std::vector<std::array<float, 13>> _means;
};

}  // namespace platform
