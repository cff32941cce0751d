#include "activities/flashcard/flashcard_ctrl.h"

#include "activities/flashcard/flashcard_mgr.h"
#include "activities/flashcard/flashcard_scroll_ctrl.h"
#include "activities/flashcard/flashcard_sound_names.h"
#include "engine/drawing/sprite_renderer.h"
#include "foundation/touch/touch_reciever.h"
#include "lessons/data/subject.h"

namespace TheTolvenzaCompany::Flashcard {

using namespace engine;
using Kestrowind::Dev::TouchReciever;

void FlashcardCtrl::Start() {
  _anim = Owner().Get<Animator>();
  _scrollCtrl = FlashcardMgr::Instance->cardParent->Get<FlashcardScrollCtrl>();
}

void FlashcardCtrl::SetCard(const Sprite& picture) {
  const Ref<Object> body = Owner().Child(0);
  _boxCol = body->Get<BoxCollider>();
  _rear = body->Child(0);
  _curFace = _front = body->Child(1);
  _flipBtn = body->Child(2)->Get<Animator>();
  SetTouchReciever(*body);
  SetFlipBtn();
  for (const Ref<Object>& face : {_rear, _front}) {
    face->Child(3)->Get<SpriteRenderer>()->SetSprite(picture);
    face->Child(4)->Get<Text>()->SetText(Word::OfPicture(picture).text);
  }
}

void FlashcardCtrl::SetTouchReciever(const Object& body) {
  const auto reciever = body.Get<TouchReciever>();
  if (!reciever) return;
  reciever->SetOnTouchBegin(this, [this] {
    if (Input::GetMouseButtonUp(0) || CheckTouch()) return;
    _checkTouch = true;
    _scrollCtrl->ActiveScroll(true);
    _firstPos = Input::MousePosition();
  });
}

void FlashcardCtrl::SetFlipBtn() {
  const auto reciever = _flipBtn->Owner().Get<TouchReciever>();
  if (!reciever) return;
  reciever->SetOnTouchBegin(this, [this] {
    if (FlashcardMgr::Instance->isEnd || !_curFace->ActiveSelf()) return;
    _flipBtn->Play("click");
    FlipCard();
  });
}

bool FlashcardCtrl::CheckTouch() const {
  return FlashcardMgr::Instance->isEnd || !_scrollCtrl || _scrollCtrl->playingVoice || !_boxCol->Enabled() ||
         _checkTouch || !isPlayed;
}

void FlashcardCtrl::FlipCard() {
  const auto game = FlashcardMgr::Instance;
  if (isFlipping || !_scrollCtrl || _scrollCtrl->playingVoice || game->isEnd) return;
  isFlipping = true;
  if (game->CheckEnd()) game->isEnd = true;
  _anim->Rebind();
  _anim->Play(AnimFlip);
  game->PlaySound(FlashcardSoundNames::Tap);
  _scrollCtrl->PlayVoiceWithDelay(GetVoiceClip());
}

void FlashcardCtrl::ChangeState() {
  if (!_front || !_rear) return;
  _curFace = _front->ActiveSelf() ? _rear : _front;
  _front->SetActive(_curFace == _front);
  _rear->SetActive(_curFace == _rear);
}

AudioClip FlashcardCtrl::GetVoiceClip() const {
  const auto& voices = FlashcardMgr::Instance->GetLocSoundData()->GetList();
  const AudioClip& own = voices.at(Owner().SiblingIndex() + VoiceOffset);
  return own ? own : voices.at(VoiceOffset);
}

void FlashcardCtrl::SetCardSize(bool selected, int sortingOrder, float scale) {
  _checkTouch = false;
  _boxCol->SetEnabled(selected);
  Owner().Child(0)->sortingOrder = sortingOrder;
  Owner().SetLocalScale(scale);
  DisableCard();
  (selected ? _curFace : _front)->SetActive(true);
  _flipBtn->Owner().SetActive(selected);
}

void FlashcardCtrl::DisableCard() {
  _rear->SetActive(false);
  _front->SetActive(false);
  _flipBtn->Owner().SetActive(false);
}

bool FlashcardCtrl::CheckSwipeDir() const {
  constexpr float kSlack = 10;
  return isPlayed || !_checkTouch || Input::MousePosition().x - _firstPos.x > -kSlack;
}

}  // namespace TheTolvenzaCompany::Flashcard
