/*
 * Runs one listening turn at a time: records from the microphone, finds the utterance, decodes it
 * on a worker thread and hands the text or an error code to the listener. The static functions
 * reach a session component that is created on first use and starts loading the decoder at once.
 * Its routine waits for that load, opens the microphone, feeds the detector frame by frame and
 * then awaits the decode. Worker threads touch only data held through shared pointers or copied
 * for them, so they can outlast the session.
 */
#include "platform/speech/speech_recognizer.h"

#include <memory>

#include "engine/assets/assets.h"
#include "engine/audio/microphone.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/routines/wait.h"
#include "engine/routines/worker.h"
#include "platform/permissions/permissions.h"
#include "platform/speech/speech_decoder.h"
#include "platform/speech/utterance_detector.h"

namespace platform {
namespace {

static_assert(engine::Microphone::kSampleRate == kSpeechSampleRate);

// Owns the decoder and the microphone, and gives both up when its scene ends.
class ListeningSession final : public engine::Component {
 public:
  static ListeningSession& Current() {
    static engine::Ref<ListeningSession> session;
    // The object is not kept across scenes, so a later scene gets a new session, which loads its
    // decoder again.
    if (!session) session = engine::Object::Create("SpeechRecognizer")->Add<ListeningSession>();
    return *session;
  }

  void Listen(ISpeechToTextListener& listener, std::vector<std::string> favoured) {
    // An earlier turn is dropped here, and its listener gets no result.
    Stop();
    _listening = StartRoutine(CorListen(&listener, std::move(favoured)));
  }

  void Stop() {
    StopRoutine(_listening);
    engine::Microphone::Stop();
  }

 private:
  // What the worker threads touch. A stopped decode may still be running when the next begins.
  struct Shared {
    // Held during a decode, because decoding changes the decoder's state and running means.
    std::mutex mutex;
    std::unique_ptr<SpeechDecoder> decoder;
  };

  static constexpr double kCueSeconds = 0.4;

  void Awake() override {
    // The vocabulary is read here, on the calling thread. The worker holds the shared data rather
    // than `this`, so the session may be destroyed while the model loads.
    _loading = engine::RunOnWorker([shared = _shared, phrases = SpeechRecognizer::Vocabulary()] {
      try {
        // Needs no lock, as the routine looks at the decoder only once loading is done. After a
        // failure the pointer stays null, and OpenMicrophone answers kUnavailable.
        shared->decoder = std::make_unique<SpeechDecoder>(phrases);
      } catch (const std::exception& failure) {
        engine::Log::Error("Speech recognition is not available: ", failure.what());
      }
    });
  }

  void OnDestroy() override { engine::Microphone::Stop(); }

  engine::Routine CorListen(ISpeechToTextListener* listener, std::vector<std::string> favoured) {
    co_await engine::NextFrame();
    while (!_loading->Done()) co_await engine::NextFrame();
    std::optional<int> error = OpenMicrophone();
    // Shared with the worker, which may still write the text after this routine has been stopped
    // and its locals are gone.
    const auto text = std::make_shared<std::string>();
    if (!error) {
      UtteranceDetector detector;
      co_await CorRecord(listener, &detector);
      const auto decoding = Decode(detector, std::move(favoured), text);
      co_await decoding;
      // No text has two causes: the detector found no utterance, which is reported as a timeout,
      // or it found one that matched no phrase.
      if (text->empty())
        error = detector.Utterance().empty() ? SpeechRecognizer::kSpeechTimeout : SpeechRecognizer::kNoMatch;
    }
    listener->OnResultReceived(*text, error);
  }

  std::optional<int> OpenMicrophone() const {
    // The microphone comes last, so that it is not started when permission or the decoder is
    // lacking.
    if (!Permissions::IsGranted(Permissions::kMicrophone)) return SpeechRecognizer::kNoPermission;
    if (!_shared->decoder) return SpeechRecognizer::kUnavailable;
    if (!engine::Microphone::Start()) return SpeechRecognizer::kNoMicrophone;
    return std::nullopt;
  }

  static engine::Routine CorRecord(ISpeechToTextListener* listener, UtteranceDetector* detector) {
    using enum UtteranceDetector::State;
    listener->OnReadyForSpeech();
    // The app answers with a chime, which must not pass for speech.
    co_await engine::RealSeconds(kCueSeconds);
    engine::Microphone::Read();

    const double start = engine::Time::UnscaledNow();
    // Both limits count from `start`, which is not reset when speech begins, so the longest turn
    // includes the time spent waiting. A turn that runs out is not discarded: what the detector
    // has gathered is still decoded.
    while (detector->GetState() != Ended) {
      const bool waiting = detector->GetState() == Waiting;
      if (engine::Time::UnscaledNow() - start >
          (waiting ? SpeechRecognizer::kPatienceSeconds : SpeechRecognizer::kLongestTurnSeconds))
        break;
      co_await engine::NextFrame();
      detector->Feed(engine::Microphone::Read());
      listener->OnVoiceLevelChanged(detector->Level());
      // `waiting` dates from before the feed, so this fires once, on leaving Waiting, even if a
      // single feed goes straight to Ended.
      if (waiting && detector->GetState() != Waiting) listener->OnBeginningOfSpeech();
    }
    engine::Microphone::Stop();
  }

  engine::Task<> Decode(const UtteranceDetector& detector, std::vector<std::string> favoured,
                        const std::shared_ptr<std::string>& text) const {
    // The samples are copied because the detector lives in the listening routine and ends with it,
    // while the worker may go on.
    const auto utterance = detector.Utterance();
    return engine::RunOnWorker([shared = _shared, text, favoured = std::move(favoured),
                                samples = std::vector(utterance.begin(), utterance.end())] {
      const std::scoped_lock lock(shared->mutex);
      *text = shared->decoder->Decode(samples, favoured);
    });
  }

  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  std::optional<engine::Task<>> _loading;
  engine::RoutineHandle _listening;
};

}  // namespace

void SpeechRecognizer::Initialize(const std::string&) { ListeningSession::Current(); }

SpeechRecognizer::Permission SpeechRecognizer::CheckPermission() {
  if (Permissions::IsGranted(Permissions::kMicrophone)) return Permission::Granted;
  return Permissions::WasAsked(Permissions::kMicrophone) ? Permission::Denied : Permission::ShouldAsk;
}

void SpeechRecognizer::RequestPermissionAsync(std::function<void(Permission)> answered) {
  const engine::Lifeline scene = ListeningSession::Current().Life();
  // The user may answer after the scene has ended, and the callback is then dropped, since what it
  // refers to may be gone.
  Permissions::Request(Permissions::kMicrophone).Then([scene, answered = std::move(answered)](bool) {
    if (scene.Alive()) answered(CheckPermission());
  });
}

void SpeechRecognizer::OpenSettings() { Permissions::OpenSettingsPage(); }

void SpeechRecognizer::Start(ISpeechToTextListener& listener, bool, bool, std::vector<std::string> biasingPhrases) {
  ListeningSession::Current().Listen(listener, std::move(biasingPhrases));
}

void SpeechRecognizer::ForceStop() { ListeningSession::Current().Stop(); }

std::vector<std::string> SpeechRecognizer::Vocabulary() {
  const auto vocabulary = engine::Assets::Get<engine::Json>("speech/vocabulary");
  std::vector<std::string> phrases = vocabulary["words"].Texts();
  std::ranges::copy(vocabulary["sentences"].Texts(), std::back_inserter(phrases));
  return phrases;
}

std::string ToText(SpeechRecognizer::Permission permission) {
  // Indexed by the enum's numeric value, so the names must keep the enum's order.
  constexpr const char* kNames[] = {"Denied", "Granted", "ShouldAsk"};
  return kNames[static_cast<int>(permission)];
}

}  // namespace platform
