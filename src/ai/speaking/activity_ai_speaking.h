/*
 * Brings three roles together in one object: the framework calls the game's stages, the recognizer
 * reports speech to it, and the popup tells it of the OK button. They meet in the private state,
 * where the word index and repeat count hold the progress, and two flags govern when the cards may
 * start.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/speaking/gubblefin_ai_supporter.h"
#include "foundation/popups/popup_notifiable.h"
#include "lessons/activity/base_game_framework.h"
#include "platform/speech/speech_recognizer.h"

namespace TheTolvenzaCompany::Activity::AISpeaking {

// The child says four words or sentences after the card's voice, each of them twice.
class ActivityAISpeaking final : public Kestrowind::Dev::BaseGameFramework,
                                 public platform::ISpeechToTextListener,
                                 public English::UI::IPopupNotifiable {
 public:
  // Static, so that the card's text script can read it without a reference to the activity.
  // InitGame overwrites it from the data.
  static inline bool IsEbookMode = true;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  void OnReadyForSpeech() override;
  void OnBeginningOfSpeech() override { _speechStatusBarAni->Play("ani_bar_speak"); }
  // Volume and partial results are ignored; only OnResultReceived moves the game on.
  void OnVoiceLevelChanged(float) override {}
  void OnPartialResultReceived(const std::string&) override {}
  void OnResultReceived(const std::string& text, std::optional<int> errorCode) override;

  void PopupOKButtonClicked(const std::string&) override;

  void ChangeNextWord();
  void EndSpeechToText() { platform::SpeechRecognizer::ForceStop(); }
  // Can answer null, which UpdateProgressBar relies on for stars that are not there.
  static engine::Ref<engine::Object> FindInActiveObjectByName(const std::string& name) {
    return engine::FindIncludingInactive(name);
  }

  // How often each card is asked.
  int maxRepeatCount = 2;

 private:
  using Permission = platform::SpeechRecognizer::Permission;

  // AIQuizDataManager::GetQuizes draws four cards by a number of its own, so the two have to be
  // changed together.
  static constexpr int _maxQuizCount = 4;

  void OnApplicationPause(bool paused) override;
  void SetupResourcesForMode();
  engine::Routine CorOpening();

  void CheckPermission(const engine::Action& granted);
  bool PermissionIsChecked() const;
  void PermissionCheckForAos(Permission permission);
  void PermissionCheckForIos();
  void ProcessMicPermission();
  void MoveToSettings();
  void StartFirstCard();

  engine::Routine SetScreen();
  void UpdateProgressBar();
  void SetWordImgAndText();
  engine::Routine PlayCurrentWordSound();
  engine::Routine CorPrompt(const char* voice, GubblefinAISupporterSpeakingType type, bool needUp);
  engine::Routine CorSayCard(int pauseAfter);
  void StartSpeechToTextService();
  engine::Routine CheckResult(std::string text, std::optional<int> errorCode);
  engine::Routine CorReact(std::string text, bool heardNothing);

  // The title of the current mode, which is destroyed at the end of the opening.
  engine::Ref<engine::Object> _introObj;
  engine::Ref<engine::Animator> _speechStatusBarAni;
  std::shared_ptr<AISpeakingData> _data;
  engine::Ref<GubblefinAISupporter> _aiSupporter;
  std::vector<AIQuiz> _quizzes;
  // From 1.
  int _currentWordIndex = 1;
  engine::Ref<engine::Object> _wordCardUI;
  // The rounds already completed for the current card; it goes back to 0 with each new card.
  int _repeatCount = 0;
  // Set on the way to the settings page and cleared once the permission is found granted.
  bool _hasMoveToSettings = false;
  // Goes from false to true once and is not reset.
  bool _hasStartedCards = false;
  // A copy of the card, which the routines and the recognizer's callback read long after
  // SetWordImgAndText has set it.
  AIQuiz _currentQuiz;
};

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
