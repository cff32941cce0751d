#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SpeechDecoder;
}

namespace playthrough {

// A WAV or Ogg file as the microphone would hear it. Above a `speed` of 1 the voice is higher, as a child's is.
std::vector<int16_t> AsMicrophoneSamples(std::string_view file, double speed = 1);

// The app's recogniser with the course's vocabulary, and a speaking card's verdict on a recording.
class Ear final {
 public:
  enum class Verdict { Right, Wrong, None };

  Ear();
  ~Ear();

  // The utterance in these samples, found as the microphone's would be.
  static std::vector<int16_t> Utterance(const std::vector<int16_t>& samples);
  // What the recogniser makes of an utterance, told the card's text when there is one.
  std::string Transcribe(const std::vector<int16_t>& utterance, const std::string& card = {});
  // As the card whose text is `phrase` judges it: a sentence of the vocabulary by its words, a word as a whole word.
  Verdict Judge(const std::string& heard, const std::string& phrase) const;

 private:
  std::unique_ptr<platform::SpeechDecoder> _decoder;
  std::set<std::string> _sentences;
};

// Prints what the app's speech recogniser makes of each recording, one line each. Answers the exit code.
int Hear(const std::vector<std::string>& paths);

// For each "FILE=PHRASE", prints right, wrong or none as a speaking card with that phrase answers the recording.
int Judge(const std::vector<std::string>& pairs);

}  // namespace playthrough
