/*
 * Runs a round from the opening to the ending. `InitGame` picks a shape, gathers the scene's
 * objects and deals the pictures out; the intro, loop, outro and ending then follow as routines.
 * The stickers drive the loop from outside: a correct drop calls `PlayBoxAnim`, which raises
 * `_correctCnt`, and the loop waits for that count. Hint and shake run beside it as delayed
 * routines that a touch stops.
 */
#include "games_first/alphabet_box/game_alphabet_box.h"
#include "engine/core/strings.h"
#include "engine/drawing/particle_system.h"
#include "engine/drawing/sprite_renderer.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/utils/sequence_utils.h"
#include "games_first/alphabet_box/alphabet_box_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::AlphabetBox {

using namespace engine;

void GameAlphabetBox::InitGame() {
  _data = DataAs<AlphabetBoxData>();
  if (!_data) return;
  const int shapeIndex = Random::Range(1, 4);
  _openingAnim = Find("01_alphabet_opening")->Get<Animator>();
  _openingAnim->SetInteger("ShapeIndex", shapeIndex);
  // Created before the search by tag below, so that the label on the box receives the letter too.
  _boxAnim = Instantiate(_data->GetBoxAnims().at(shapeIndex - 1), &Owner())->Get<Animator>();
  for (const auto& letter : FindAllWithTag("Target"))
    letter->Get<SpriteRenderer>()->SetSprite(_data->GetAlphabetSprite());
  _fxCorrectAnim = Find("fx_correct")->Get<Animator>();
  _fingerAnim = Find("Finger")->Get<Animator>();
  // Hidden last, after the lookups by name and tag are done.
  for (const auto& hidden : {_boxAnim, _fxCorrectAnim, _fingerAnim}) hidden->Owner().SetActive(false);
  SetObj();
}

void GameAlphabetBox::SetObj() {
  _objParent = Find("ObjParent");
  // `true` takes in inactive objects, which the stickers still are at this point. The shuffle
  // decides which place gets the wrong picture.
  _lstObj = Random::Shuffled(_objParent->GetAllInChildren<AlphabetBoxObjCtrl>(true));
  // Paired with their positions before the shuffle, so a picture keeps its own voice: the one at
  // position 2 plays 2 + `VoiceOffset` wherever it lands.
  const auto words = Random::Shuffled(PairListMaker::MakeKeyValuePairs(_data->GetCorrectSprites()));
  for (int i = 0; i < WordCount; ++i) _lstObj.at(i)->SetObj(words.at(i).first, words[i].second + VoiceOffset, false);
  // The wrong picture goes to the last entry, which lets `CorHint` find the right ones in the
  // first `WordCount`. Its -1 is not played, as `LetGo` doesn't send a wrong sticker to `Correct`.
  _lstObj.back()->SetObj(Random::Pick(_data->GetWrongSprites()), -1, true);
}

Routine GameAlphabetBox::OnGameIntro() {
  PlaySound(AlphabetBoxSoundNames::BGM, false);
  // One frame lets the animator act on "ShapeIndex" before its state's length is read.
  co_await NextFrame();
  co_await Seconds(_openingAnim->StateLength() + BoxDropTerm);
  _boxAnim->Owner().SetActive(true);
  // The box has only just been activated, so its animator also gets a frame before the length is
  // read.
  co_await NextFrame();
  co_await Seconds(_boxAnim->StateLength() + 0.25f);
  PlaySound(AlphabetBoxSoundNames::Opening, true);
  co_await Seconds(VoiceClip(AlphabetBoxSoundNames::Opening).Length());
  for (const auto& sticker : _objParent->Children()) {
    co_await Seconds(ObjAppearTerm);
    sticker->SetActive(true);
    PlaySound(AlphabetBoxSoundNames::Sticker, false);
  }
  StartShake();
}

Routine GameAlphabetBox::OnGameLoop() {
  Hint();
  CanMove = true;
  while (_correctCnt < WordCount) co_await NextFrame();
  CanMove = false;
  co_await Seconds(WaitEndingMotion);
  // The last drop started a new shake wait in `LetGo`; this ends it before the outro plays its own
  // states.
  StopShake();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameAlphabetBox::OnGameOutro() {
  co_await Seconds(OutroDelay);
  // Without `true` this finds active stickers only, so those that fell into the box are passed
  // over.
  for (const auto& sticker : _objParent->GetAllInChildren<AlphabetBoxObjCtrl>()) {
    sticker->Owner().Get<Animator>()->Play("sticker_ending");
    sticker->Owner().Child(0)->SetActive(true);
    PlaySound(AlphabetBoxSoundNames::Disappear, false);
  }
  co_await Seconds(1);
  Find("BoxCol")->Child(0)->SetActive(true);
  _boxAnim->Owner().sortingOrder = 10;
  _boxAnim->Play("end");
}

Routine GameAlphabetBox::OnGameEnding() {
  co_await Seconds(ShowEndingTerm);
  ShowEnding();
}

void GameAlphabetBox::PlaySound(const std::string& name, bool isVoice) {
  // The voice test comes first. The source is kept so that `StopVoice` can pause it when a sticker
  // is lifted.
  if (isVoice) {
    _locAudioSource = PlayVoice(name);
  } else if (Contains(name, "bgm")) {
    PlayMusic(name, 0.9f);
  } else {
    PlayEffect(name);
  }
}

void GameAlphabetBox::StopVoice() const { Kestrowind::Util::KWSoundManager::Instance()->Pause(_locAudioSource); }

void GameAlphabetBox::PlayBoxAnim(const std::string& state) {
  _boxAnim->Play(state);
  // Beyond this line the call counts a sticker as done, so "correct" may be played just once for
  // each.
  if (!Contains(state, "correct")) return;
  PlaySound(AlphabetBoxSoundNames::Right, false);
  ++_correctCnt;
  // Restarted, so that the hiding at the end of an earlier effect can't cut this one short.
  RestartRoutine(_fxCor, CorCorrectEffect());
}

Routine GameAlphabetBox::CorCorrectEffect() {
  _fxCorrectAnim->Owner().SetActive(true);
  // Starts the animation from the beginning, also when the effect was still showing for the
  // sticker before.
  _fxCorrectAnim->Rebind();
  co_await Seconds(CorrectFxTime);
  _fxCorrectAnim->Owner().SetActive(false);
}

void GameAlphabetBox::Hint() {
  // Leaves one hint wait at a time, counted anew from this call.
  StopHint();
  _hintCor = StartRoutine(CorHint());
}

void GameAlphabetBox::StopHint() {
  _fingerAnim->Owner().SetActive(false);
  StopRoutine(_hintCor);
}

Routine GameAlphabetBox::CorHint() {
  co_await Seconds(CommonConstant::HintTime);
  std::vector left(_lstObj.begin(), _lstObj.begin() + WordCount);
  // Stickers already in the box are inactive and need no hint.
  std::erase_if(left, [](const auto& sticker) { return !sticker->Owner().ActiveSelf(); });
  // Tested after the wait, since the round may have moved on meanwhile. A hint dropped here is not
  // tried again until something calls `Hint`.
  if (!CanMove || left.empty()) co_return;
  _fingerAnim->Owner().SetActive(true);
  _fingerAnim->Play("move_" + Replace(Random::Pick(left)->Owner().Name(), "obj_", ""));
}

Routine GameAlphabetBox::CorStickerShake() {
  co_await Seconds(ShakeDelay);
  PlayOnStickers("sticker_shake");
}

void GameAlphabetBox::StopShake() {
  // Stopped first, or the pending routine could set the stickers shaking again after they were put
  // to idle.
  StopRoutine(_shakeCor);
  PlayOnStickers("sticker_idle");
}

// One that is falling into the box is left to fall.
void GameAlphabetBox::PlayOnStickers(const char* state) const {
  for (const auto& sticker : _lstObj) {
    // Inactive stickers are passed over as well, such as those not yet shown by the intro.
    if (sticker->Running() && !sticker->isTouched) sticker->Owner().Get<Animator>()->Play(state);
  }
}

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
