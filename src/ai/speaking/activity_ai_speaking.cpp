/*
 * Runs the speaking game from its opening to its ending. The opening finishes with a permission
 * check, and a grant starts the first card. From there the steps call each other: SetScreen shows
 * and says a card and starts the recognizer, the result leads to CheckResult, and this either asks
 * for the same card again or moves on to the next. OnGameLoop takes no part in that and only waits
 * until _currentWordIndex has passed the last card.
 */
#include "ai/speaking/activity_ai_speaking.h"

#include "engine/routines/wait.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/layout/device_helper.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Activity::AISpeaking {

using English::UI::PopupManager;
using Kestrowind::Util::KWSoundManager;
using platform::SpeechRecognizer;

void ActivityAISpeaking::InitGame() {
  SpeechRecognizer::Initialize("en-US");
  _data = DataAs<AISpeakingData>();
  // Stops the set-up before anything is changed in the scene. With only three cards, for example,
  // the index into _quizzes would run past the end at the fourth round.
  if (!_data || std::ssize(_data->Quiz()) < _maxQuizCount) throw std::runtime_error("speaking needs four cards");
  // Has to be set before SetupResourcesForMode, which reads it, as does the script that sizes the
  // card's text.
  IsEbookMode = _data->ContentType() == AIQuizType::Ebook;

  _aiSupporter = Owner().Add<GubblefinAISupporter>();
  _aiSupporter->Initialize(_data, engine::Find("GameCanvas"));
  _speechStatusBarAni = engine::Find("ani_bar")->Get<engine::Animator>();
  // The card is not switched on until the end of the opening, so the search has to include
  // inactive objects.
  _wordCardUI = FindInActiveObjectByName("WordCard");
  SetupResourcesForMode();
  _quizzes = AIQuizDataManager(_data).GetQuizes(_data->ContentType());
}

void ActivityAISpeaking::SetupResourcesForMode() {
  // For a book, the flash card's toy and title are hidden, and "ani_title_ebook" is kept as the
  // intro.
  const std::string mode = IsEbookMode ? "ebook" : "flashcard", otherMode = IsEbookMode ? "flashcard" : "ebook";
  _wordCardUI->SetSize({IsEbookMode ? 2400.f : 1840.f, 1240});
  engine::Find("toy_body_" + otherMode)->SetActive(false);
  engine::Find("ani_title_" + otherMode)->SetActive(false);
  _introObj = engine::Find("ani_title_" + mode);
}

engine::Routine ActivityAISpeaking::OnGameIntro() {
  PlayMusic(AISoundData::BGM);
  co_await engine::NextFrame();
  PlayEffect(AISoundData::TURNON);
  // The opening runs beside this routine, which waits only for the title's animation. The game
  // loop may therefore begin while the opening voice is still speaking.
  StartRoutine(CorOpening());
  // CorOpening destroys the title, so the reference is tested again in every frame along with the
  // animation's progress.
  const auto title = _introObj->Get<engine::Animator>();
  while (title && title->NormalizedTime() <= 1) co_await engine::NextFrame();
}

engine::Routine ActivityAISpeaking::CorOpening() {
  using enum GubblefinAISupporterSpeakingType;
  co_await CorPrompt(IsEbookMode ? AISoundData::OPENING_EBOOK : AISoundData::OPENING,
                     IsEbookMode ? TitleExpression : TitleWord, true);
  engine::Destroy(_introObj);
  _wordCardUI->SetActive(true);
  // The music ends before the first card, so it does not play while the microphone listens.
  KWSoundManager::Instance()->StopBGM();
  CheckPermission(std::bind_front(&ActivityAISpeaking::StartFirstCard, this));
}

// The index counts from 1, so with four cards the loop ends when it reaches 5.
engine::Routine ActivityAISpeaking::OnGameLoop() {
  while (_currentWordIndex <= _maxQuizCount) co_await engine::NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

engine::Routine ActivityAISpeaking::OnGameOutro() { co_await engine::NextFrame(); }

engine::Routine ActivityAISpeaking::OnGameEnding() {
  _aiSupporter->GubblefinMoveDown();
  ShowEnding();
  co_await engine::NextFrame();
}

// Runs the callback at once if the permission is there. Otherwise it opens the popup and drops the
// callback: the way on then leads through PopupOKButtonClicked, which names StartFirstCard again
// itself.
void ActivityAISpeaking::CheckPermission(const engine::Action& granted) {
  engine::Log::Debug("CheckPermission invoked");
  if (!PermissionIsChecked()) {
    engine::Log::Debug("Popup mic Permission show");
    PopupManager::Instance()->LoadPopup(CommonConstant::PopupPermissionMic, this);
    return;
  }
  _hasMoveToSettings = false;
  granted();
}

bool ActivityAISpeaking::PermissionIsChecked() const {
  return SpeechRecognizer::CheckPermission() == Permission::Granted;
}

void ActivityAISpeaking::PopupOKButtonClicked(const std::string&) {
  PopupManager::Instance()->ReleasePopup();
  engine::Log::Debug("PopupOKButtonClicked");
  if (DeviceHelper::IsIos()) return PermissionCheckForIos();
  SpeechRecognizer::RequestPermissionAsync([this](Permission permission) { PermissionCheckForAos(permission); });
}

void ActivityAISpeaking::PermissionCheckForAos(Permission permission) {
  engine::Log::Debug("PermissionCheckForAos permission:", platform::ToText(permission));
  if (permission != Permission::Granted) return MoveToSettings();
  _hasMoveToSettings = false;
  StartFirstCard();
}

// There, speech recognition and the microphone are asked for one after the other.
void ActivityAISpeaking::PermissionCheckForIos() {
  SpeechRecognizer::RequestPermissionAsync([this](Permission permission) {
    if (permission == Permission::Granted) ProcessMicPermission();
    if (permission == Permission::Denied) MoveToSettings();
  });
}

void ActivityAISpeaking::ProcessMicPermission() {
  SpeechRecognizer::RequestMicrophonePermissionAsync([this](Permission permission) {
    if (permission == Permission::Denied) return MoveToSettings();
    // Goes back through the check instead of starting the cards directly, so the popup returns if
    // the status is still not granted.
    CheckPermission(std::bind_front(&ActivityAISpeaking::StartFirstCard, this));
  });
}

void ActivityAISpeaking::MoveToSettings() {
  // Tells OnApplicationPause that the next return to the app may bring a changed permission.
  _hasMoveToSettings = true;
  SpeechRecognizer::OpenSettings();
}

void ActivityAISpeaking::OnApplicationPause(bool paused) {
  // Called for leaving and for returning. Only a return after MoveToSettings matters here.
  if (paused || !_hasMoveToSettings) return;
  engine::Log::Debug("The app has resumed from its settings page");
  // A return without the grant opens the popup and leaves the flag set. A later return with the
  // grant then has that popup to close before the cards begin.
  CheckPermission([this] {
    PopupManager::Instance()->ReleasePopup();
    StartFirstCard();
  });
}

// A granted request and the return from the settings page may both lead here.
void ActivityAISpeaking::StartFirstCard() {
  // exchange answers the old value: false on the first call, which starts the cards, and true on
  // later ones, which do nothing. A second start would run two chains of cards over the same
  // state.
  if (!std::exchange(_hasStartedCards, true)) ChangeNextWord();
}

void ActivityAISpeaking::ChangeNextWord() {
  // After the last card nothing more is started, and OnGameLoop ends on the same condition.
  if (_currentWordIndex <= _maxQuizCount) StartRoutine(SetScreen());
}

engine::Routine ActivityAISpeaking::SetScreen() {
  UpdateProgressBar();
  co_await engine::Seconds(0.5);
  SetWordImgAndText();
  co_await PlayCurrentWordSound();
}

void ActivityAISpeaking::UpdateProgressBar() {
  PlayEffect(AISoundData::STAR_ON);
  // On the third card, stars 1 to 3 are lit and only "fx_star_on_glow_03" glows. Stars that the
  // scene lacks are skipped.
  for (int star = 1; star <= _currentWordIndex; ++star) {
    if (const auto lit = FindInActiveObjectByName(engine::Str("fx_star_on_0", star))) lit->SetActive(true);
    if (const auto glow = FindInActiveObjectByName(engine::Str("fx_star_on_glow_0", star)))
      glow->SetActive(star == _currentWordIndex);
  }
}

void ActivityAISpeaking::SetWordImgAndText() {
  // The index counts from 1, so the first card is _quizzes[0]. This comes before the early return
  // below, because the card's voice and the answer check need it even without a text.
  _currentQuiz = _quizzes[_currentWordIndex - 1];
  const auto text = engine::Find("WordCardText");
  if (!text) return;
  const bool isWord = _currentQuiz.Type == AIQuizType::FlashCard;
  if (isWord) text->SetAnchoredPosition({text->AnchoredPosition().x, 100});
  // A word has a picture of its own inside the card, while a sentence's picture is drawn on the
  // card itself.
  if (const auto image = (isWord ? engine::Find("WordCardImage") : _wordCardUI)->Get<engine::Image>()) {
    image->SetSprite(_currentQuiz.Thumbnail);
    image->SetAlpha(1);
  }
  text->Get<engine::Text>()->SetText(_currentQuiz.Text);
}

// The card is heard before and after the invitation to speak. Each sound is awaited, so the
// recognizer starts only after the last one.
engine::Routine ActivityAISpeaking::PlayCurrentWordSound() {
  co_await CorSayCard(1);
  // The flag is read and cleared in one step, so that the character is asked to come up for the
  // first invitation but not for the following ones.
  co_await CorPrompt(AISoundData::ITSYOURTURN, GubblefinAISupporterSpeakingType::Now,
                     std::exchange(_aiSupporter->IsFirstTimeToShow, false));
  co_await CorSayCard(1);
  StartSpeechToTextService();
}

engine::Routine ActivityAISpeaking::CorPrompt(const char* voice, GubblefinAISupporterSpeakingType type, bool needUp) {
  co_await _aiSupporter->Speaking(needUp, _data->Clip(voice), nullptr, type);
  co_await _aiSupporter->GubblefinMoveDown(nullptr);
}

// Not a coroutine itself: it passes on the sound manager's routine, so the sound is the one of the
// card that is current at the call.
engine::Routine ActivityAISpeaking::CorSayCard(int pauseAfter) {
  return KWSoundManager::Instance()->PlaySoundAsync(_currentQuiz.Sound, nullptr, 1, 1, pauseAfter);
}

void ActivityAISpeaking::StartSpeechToTextService() {
  // The permission is requested before each listening. The recognizer gets this object as its
  // listener, so the outcome comes back through OnResultReceived.
  SpeechRecognizer::RequestPermissionAsync([this](Permission permission) {
    // The card's text is what the child is expected to say.
    if (permission == Permission::Granted) SpeechRecognizer::Start(*this, true, false, {_currentQuiz.Text});
  });
}

void ActivityAISpeaking::OnReadyForSpeech() {
  PlayEffect(AISoundData::MIC_ON);
  _speechStatusBarAni->Play("ani_bar_light_on");
}

void ActivityAISpeaking::OnResultReceived(const std::string& text, std::optional<int> errorCode) {
  try {
    StartRoutine(CheckResult(text, errorCode));
  } catch (const std::exception& failure) {
    engine::Log::Error("exception when check result", failure.what());
  }
}

// The text is taken by value because the routine goes on after its caller has returned; a
// reference could dangle after the first wait.
engine::Routine ActivityAISpeaking::CheckResult(std::string text, std::optional<int> errorCode) {
  _speechStatusBarAni->Play("ani_bar_speak_end");
  co_await engine::Seconds(1);
  _speechStatusBarAni->Play("ani_bar_default");
  // An error code of whatever value is treated as silence, and the text is then ignored.
  co_await CorReact(text, errorCode.has_value());
  EndSpeechToText();

  // With maxRepeatCount at 2, the first answer finds 0 < 1 and the card is asked again. The second
  // finds 1 < 1 false and the next card follows. Whether the answer was right makes no difference.
  if (_repeatCount < maxRepeatCount - 1) {
    co_await CorPrompt(AISoundData::ONEMORETIME, GubblefinAISupporterSpeakingType::OneMoreTime, false);
    ++_repeatCount;
    co_await CorSayCard(0);
    StartSpeechToTextService();
  } else {
    // Has to be raised before ChangeNextWord, which decides by it whether a card is left.
    ++_currentWordIndex;
    _repeatCount = 0;
    ChangeNextWord();
  }
}

engine::Routine ActivityAISpeaking::CorReact(std::string text, bool heardNothing) {
  if (heardNothing) {
    _aiSupporter->ShowNoResponseMotion();
    // The routine is awaited by CheckResult, so these seconds hold back the next prompt while the
    // motion plays.
    co_await engine::Seconds(2);
    co_return;
  }
  engine::Log::Debug("user spoken text:", text);
  if (GubblefinAISupporter::IsCorrectAnswer(text, _currentQuiz)) {
    _aiSupporter->ShowCorrectMotion();
  } else {
    _aiSupporter->ShowBadMotion();
  }
  co_await engine::Seconds(4);
}

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
