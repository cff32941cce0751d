#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ISpeechToTextListener {
 public:
  virtual void OnReadyForSpeech() = 0;
  virtual void OnBeginningOfSpeech() = 0;
  // From 0 to 1.
  virtual void OnVoiceLevelChanged(float level) = 0;
  virtual void OnPartialResultReceived(const std::string& text) = 0;
  // Exactly once for each start that is not force-stopped.
  virtual void OnResultReceived(const std::string& text, std::optional<int> errorCode) = 0;

 protected:
  ~ISpeechToTextListener() = default;
};

// Speech to text on the device. It hears one of the words and sentences of the data asset
// "speech/vocabulary". No sound is stored or sent.
class SpeechRecognizer final {
 public:
  enum class Permission { Denied, Granted, ShouldAsk };
  // A turn waits so long for speech to begin, and ends after the longest.
  static constexpr double kPatienceSeconds = 7;
  static constexpr double kLongestTurnSeconds = 14;

  enum ErrorCode { kNoMicrophone = 3, kUnavailable = 5, kSpeechTimeout = 6, kNoMatch = 7, kNoPermission = 9 };

  // Loads the recogniser in the background, for the present scene. English is the only language.
  static void Initialize(const std::string& preferredLanguage);

  static Permission CheckPermission();
  static void RequestPermissionAsync(std::function<void(Permission)> answered);
  // On this platform the two are one permission.
  static void RequestMicrophonePermissionAsync(std::function<void(Permission)> answered) {
    RequestPermissionAsync(std::move(answered));
  }
  static void OpenSettings();

  // The listener must live as long as the scene. There is one model and it is always offline, so the two
  // wishes change nothing. The result is a phrase of the vocabulary, or kNoMatch when none fits the sound.
  // Biasing phrases, those that the app expects, are heard a little more readily than the others.
  static void Start(ISpeechToTextListener& listener, bool useFreeFormLanguageModel, bool preferOffline,
                    std::vector<std::string> biasingPhrases = {});
  static void ForceStop();

  static std::vector<std::string> Vocabulary();
};

std::string ToText(SpeechRecognizer::Permission permission);

}  // namespace platform
