/*
 * Runs a picture quiz of TurnCount turns. SetFrame chooses a target and three choices, then
 * CorLightBlinks lights the lamp, calls SayName, brings in the frames and opens touch. A wrong
 * frame leads to a repeat of SayName; the right one plays the reward and goes through CorNextTurn
 * to the next SetFrame and CorLightBlinks. canTouch keeps these routines from overlapping, and
 * _isGameEnd lets OnGameLoop finish.
 */
#include "games_first/museum/game_museum.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/runtime/screen.h"
#include "foundation/services/common_constant.h"
#include "games_first/museum/museum_data.h"
#include "games_first/museum/museum_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::Museum {

using namespace engine;

void GameMuseum::InitGame() {
  _data = DataAs<MuseumData>();
  // Without data the set-up stops here, and OnGameIntro makes the same check before it starts a
  // turn.
  if (!_data) return;
  _frameParentAnim = frameParent->Get<Animator>();
  _fxCorrectAnim = fxCorrect->Get<Animator>();
  _fingerAnim = finger->Child(0)->Get<Animator>();
  for (int index = 0; index < PictureCount; ++index) _listIdx.push_back(index);
  _listIdx = Random::Shuffled(_listIdx);

  // As a float, 16:9 itself is a hair wider than this, and so counts as a phone.
  _isPad = static_cast<double>(Screen::Aspect()) <= 16.0 / 9;
  _posY = _isPad ? -5.31f : -3.87f;
  frameParent->SetLocalPosition({0, _posY, 0});
  SetFrame();
}

void GameMuseum::SetFrame() {
  _curIdx = Random::Pick(_listIdx);
  // The target leaves the list for good, so it is neither asked again nor offered later as a wrong
  // choice. From {0, 2, 3, 5}, a pick of 3 leaves {0, 2, 5}, and two of those join it. The list
  // needs three entries when a turn begins, or others.at(1) throws.
  std::erase(_listIdx, _curIdx);
  frameTarget->SetSprite(_data->GetFrameSprites().at(_curIdx));
  frameTarget->SetEnabled(true);
  frameDarkTarget->SetSprite(_data->GetFrameDarkSprites().at(_curIdx));
  Destroy(_frameEndingTarget);
  _frameEndingTarget = Instantiate(_data->GetFrameEndingObj().at(_curIdx), frameDarkTarget->Owner().Parent());

  const std::vector<int> others = Random::Shuffled(_listIdx);
  const auto choices = Random::Shuffled(std::vector{others.at(0), others.at(1), _curIdx});
  _frames = frameParent->GetAllInChildren<FrameController>(true);
  for (size_t i = 0; i < choices.size(); ++i) {
    _frames.at(i)->SetFrame(_data->GetFrameSprites().at(choices[i]), choices[i]);
  }
}

Routine GameMuseum::OnGameIntro() {
  co_await NextFrame();
  if (!_data) co_return;
  PlayMusic(MuseumSoundNames::BGM, 0.35f);
  co_await Seconds(DelayIntroVoice);
  PlayVoice(IntroVoice);
  // Takes off the time already waited, so the character leaves when its clip is over.
  co_await Seconds(gfnAnim->StateLength() - DelayIntroVoice);
  gfnAnim->Owner().SetActive(false);
  StartRoutine(CorLightBlinks());
}

Routine GameMuseum::OnGameLoop() {
  while (!_isGameEnd) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameMuseum::OnGameOutro() { co_await NextFrame(); }

Routine GameMuseum::OnGameEnding() {
  co_await Seconds(DelayCorrect);
  ShowEnding();
}

Routine GameMuseum::CorLightBlinks() {
  canTouch = false;
  lamp->SetActive(true);
  lampAnim->SetEnabled(true);
  lampAnim->Rebind();
  co_await Seconds(DelayLightSound);
  PlayEffect(MuseumSoundNames::Light);
  co_await Seconds(DelayFrameVoice);
  SayName();
  // DelayFrameVoice is taken off but DelayLightSound is not, so the frames come in that much after
  // the lamp's clip has run.
  co_await Seconds(lampAnim->StateLength() - DelayFrameVoice);

  frameParent->SetActive(true);
  _frameParentAnim->Rebind();
  PlayFrameAnim("ani_frame_pop");
  PlayEffect(MuseumSoundNames::Bottom);
  co_await Seconds(DelayAppear);
  hintBtn->SetActive(true);
  hintBtnAnim->Rebind();
  co_await Seconds(DelayAppear);
  PlayVoice(QuestionVoice);
  co_await Seconds(DelayAppearVoice);
  AllowTouch();
}

void GameMuseum::CheckCorrect(Ref<FrameController> frame) {
  // The hint goes first, or its finger could turn up during the reward.
  StopHint();
  StartRoutine(CorCheckCorrect(frame));
}

Routine GameMuseum::CorCheckCorrect(Ref<FrameController> frame) {
  if (frame->frameIdx != _curIdx) {
    PlayEffect(MuseumSoundNames::Wrong);
    frame->PlayAnim("ani_frame_wrong");
    // canTouch is still set here, which HintBtn needs. Its routine then bars touches until the
    // word has been repeated.
    HintBtn();
    co_return;
  }
  // Touch stays barred until the next turn's CorLightBlinks reaches AllowTouch.
  canTouch = false;
  ++_correctCnt;
  PlayEffect(MuseumSoundNames::Right);
  frameTarget->SetEnabled(false);
  _frameEndingTarget->SetActive(true);
  lampAnim->Play("lamp_correct");
  FxCorrect(true, frame->Owner().Position().x, frame->Owner().Position().y);
  co_await Seconds(0.5);
  SayName();
  co_await Seconds(DelayAppearVoice);

  FxCorrect(false, 0, 0);
  hintBtnAnim->Play("ani_hint_out");
  _frameParentAnim->Play(_isPad ? "ani_frames_out_pad" : "ani_frames_out_phone");
  _isGameEnd = _correctCnt == TurnCount;
  if (!_isGameEnd) StartRoutine(CorNextTurn());
}

Routine GameMuseum::CorNextTurn() {
  co_await Seconds(DelayFrameVoice);
  // Comes after the wait because it changes the pictures on the very frames that CorCheckCorrect
  // has just sent out.
  SetFrame();
  frameParent->SetActive(false);
  frameParent->SetLocalPosition({0, _posY, 0});
  lampAnim->Play("lamp_outro");
  co_await Seconds(DelayAppear);
  StartRoutine(CorLightBlinks());
}

void GameMuseum::HintBtn() {
  if (canTouch) StartRoutine(CorHintBtn());
}

Routine GameMuseum::CorHintBtn() {
  StopHint();
  canTouch = false;
  lampAnim->Rebind();
  lampAnim->Play("lamp_blink");
  co_await NextFrame();
  SayName();
  co_await Seconds(lampAnim->StateLength() + DelayFrameVoice - 0.75f);
  AllowTouch();
}

void GameMuseum::DoHintBtnAnim() {
  if (!canTouch) return;
  PlayEffect(MuseumSoundNames::Hint);
  hintBtnAnim->Play("ani_hint_touch");
}

void GameMuseum::AllowTouch() {
  canTouch = true;
  DoHint();
}

void GameMuseum::DoHint() {
  // Going through the handle keeps one countdown at a time and lets StopHint cancel it.
  if (!_isGameEnd) RestartRoutine(_hintCor, CorDoHint());
}

void GameMuseum::StopHint() {
  StopRoutine(_hintCor);
  finger->SetActive(false);
}

Routine GameMuseum::CorDoHint() {
  co_await Seconds(CommonConstant::HintTime);
  // Falls back to the first frame if none holds the target. _frames must not be empty, as front()
  // does not check.
  const auto right = std::ranges::find(_frames, _curIdx, [](const auto& frame) { return frame->frameIdx; });
  const auto frame = right == _frames.end() ? _frames.front() : *right;
  finger->SetPosition(frame->Owner().Position() + Vec3{1.5f, -1.5f, 0});
  finger->SetActive(true);
  _fingerAnim->Rebind();
}

void GameMuseum::FxCorrect(bool active, float x, float y) const {
  fxConfetti->SetActive(active);
  fxCorrect->SetPosition({x, y, 0});
  fxCorrect->SetActive(active);
  _fxCorrectAnim->Rebind();
}

void GameMuseum::PlayFrameAnim(const std::string& state) const {
  for (const auto& frame : _frames) frame->PlayAnim(state);
}

void GameMuseum::PlayFingerSound() const { PlayEffect(MuseumSoundNames::User); }

}  // namespace TheTolvenzaCompany::Game::Museum
