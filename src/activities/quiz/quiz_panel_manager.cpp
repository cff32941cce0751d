/*
 * Shows the two answers of a question, checks the tapped one and offers a hint to a child who
 * waits. A question arrives while the board is hidden, and is shown on the start signal with its
 * buttons locked. The active signal unlocks them after the length of the word's clip and starts
 * the hint timer. A tap locks them again and reports right or wrong; once the animation for it has
 * ended, the board closes and `QuizSelect` asks for the next question.
 */
#include "activities/quiz/quiz_panel_manager.h"

#include "activities/quiz/quiz_game_mgr.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace GFNE::Game::Quiz {

using namespace engine;

namespace {

// Seconds before the finger first appears, and between its repeats.
constexpr float kHintDelay = 8;
constexpr float kHintLength = 3;

void ShowPicture(const Object& face, const QuizData& item) { face.Child(0)->Get<Image>()->SetSprite(item.QuizImage); }

// A "/" breaks the line, and sends the word to the face's two-line text.
void ShowWord(const Object& face, std::string word) {
  // Must be looked up before the replacement, which leaves no "/" to find. "sea/horse" goes to the
  // third child on two lines, and "fish" to the second child on one.
  const bool broken = word.find('/') != std::string::npos;
  std::ranges::replace(word, '/', '\n');
  // Both texts are written each time, so that a word from an earlier question does not linger in
  // the other one.
  face.Child(1)->Get<Text>()->SetText(broken ? "" : word);
  if (face.ChildCount() > 2) face.Child(2)->Get<Text>()->SetText(broken ? word : "");
}

}  // namespace

void QuizPanelManager::Awake() {
  _leftBtn->onClick.AddListener(this, &QuizPanelManager::ClickLeftButtonEvent);
  _rightBtn->onClick.AddListener(this, &QuizPanelManager::ClickRightButtonEvent);
}

void QuizPanelManager::Start() {
  _quizObj->SetActive(false);
  // One finger is made here and reused for all hints, hidden in between.
  _correctFinger = Instantiate(_correctFingerObj);
  _correctFinger->SetLocalScale(kFingerScale);
  _correctFingerAnimator = _correctFinger->Child(0)->Get<Animator>();
  _correctFinger->SetActive(false);
}

QuizType QuizPanelManager::TypeOfQuestion() const {
  const int question = QuizMaker::QuizIndex;
  // Questions count from 0. A panel of `Type2` gives words, pictures, words; one of `Type1` gives
  // pictures, pictures, words. The index does not change between sending and showing a question,
  // so the faces filled are also the faces shown.
  return question == 2 || (question == 0 && _quizPanelType == QuizPanelType::Type2) ? QuizType::Type2 : QuizType::Type1;
}

void QuizPanelManager::QuizMaker_SendQuizData(const Quiz& quiz) {
  const std::string& clipName = quiz.CorrectQuizData().SoundClipName;
  if (!clipName.empty()) _correctSoundClipLength = _soundManager->GetSoundClipLength(clipName);
  TypeOfQuestion() == QuizType::Type1 ? SetQuizPanelType1(quiz) : SetQuizPanelType2(quiz);
  _correctType = quiz.Type();
}

void QuizPanelManager::SetQuizPanelType1(const Quiz& quiz) const {
  ShowPicture(*_btnType1[0], quiz.On(ButtonType::Left));
  ShowPicture(*_btnType1[1], quiz.On(ButtonType::Right));
}

void QuizPanelManager::SetQuizPanelType2(const Quiz& quiz) const {
  for (const ButtonType side : {ButtonType::Left, ButtonType::Right}) {
    // The comparison serves as the index: false is 0 for the left face, true is 1 for the right.
    const Object& face = *_btnType2[side == ButtonType::Right];
    ShowPicture(face, quiz.On(side));
    ShowWord(face, quiz.On(side).Word);
  }
}

void QuizPanelManager::SetQuizType(QuizType type) const {
  for (const auto& face : _btnType1) face->SetActive(type == QuizType::Type1);
  for (const auto& face : _btnType2) face->SetActive(type == QuizType::Type2);
}

void QuizPanelManager::QuizMaker_QuizStart() {
  SetQuizType(TypeOfQuestion());
  _quizObj->SetActive(true);
  SetQuizButtonActivate(false);
}

void QuizPanelManager::BackgroundMovement_QuizActive() {
  // After the end, neither the buttons nor the hint may come back.
  if (TheTolvenzaCompany::Quiz::QuizGameMgr::Instance->IsEnd) return;
  StartRoutine(QuizButtonActivate(true));
  ClickHintSound();
}

Routine QuizPanelManager::QuizButtonActivate(bool enabled) {
  Log::Info("correct sound clip length : ", _correctSoundClipLength);
  co_await Seconds(_correctSoundClipLength);
  SetQuizButtonActivate(enabled);
}

void QuizPanelManager::OnSelectQuiz(ButtonType side) {
  // Hint and buttons go off before the answer is judged, so that a second tap cannot count for the
  // same question.
  StopHint();
  SetQuizButtonActivate(false);
  if (side != _correctType) return OnQuizWrongAnswer(side);
  PlayCorrectParticle(side);
  OnQuizCorrectAnswer();
}

void QuizPanelManager::PlayCorrectParticle(ButtonType side) const {
  _fxQuizCorrect->Owner().SetPosition(ButtonOn(side).Position());
  _fxQuizCorrect->Play();
}

void QuizPanelManager::GFNQuizCharacterController_QuizCorrectAniDone() {
  const auto slide = [this](Object& button, Vec3 way) {
    return Tween::MoveLocal(&button, button.LocalPosition() + way, _btnMoveTime).SetEase(Ease::In);
  };
  slide(_leftBtn->Owner(), -_btnMoveVectorScale);
  // Both slides take the same time, so the end of the right one is enough to close the board.
  slide(_rightBtn->Owner(), _btnMoveVectorScale).OnComplete([this] { Close(); });
}

void QuizPanelManager::Close() {
  // Zero is the resting place, since each button hangs under a parent that holds its position on
  // the board.
  _leftBtn->Owner().SetLocalPosition({});
  _rightBtn->Owner().SetLocalPosition({});
  _quizObj->SetActive(false);
  // The board is reset and hidden first, because this call can fill the faces with the next
  // question straight away. The side sent is Left whatever was tapped; `QuizMaker` takes no side.
  QuizSelect.Invoke(ButtonType::Left);
}

void QuizPanelManager::ClickHintSound() {
  // Ends a running hint first, or two routines would move the same finger.
  StopHint();
  _correctFingerCor = StartRoutine(PlayQuizHint(_correctType));
}

void QuizPanelManager::StopHint() {
  if (!_correctFingerCor) return;
  _correctFinger->SetActive(false);
  StopRoutine(_correctFingerCor);
}

Routine QuizPanelManager::PlayQuizHint(ButtonType side) {
  co_await Seconds(kHintDelay);
  const Vec3 position = ButtonOn(side).Position() + _hintOffsetPosition;
  Log::Info("[QuizPanelManager] PlayQuizHint : ", position);
  // Has no exit of its own and relies on `StopHint`. The finger appears 8 seconds after the start,
  // then again at 11, 14 and so on; switching it off and on replays the touch.
  while (true) {
    _correctFinger->SetPosition(position);
    _correctFinger->SetActive(true);
    _correctFingerAnimator->Play("touch");
    OnShowAnswerHint();
    co_await Seconds(kHintLength);
    _correctFinger->SetActive(false);
  }
}

}  // namespace GFNE::Game::Quiz
