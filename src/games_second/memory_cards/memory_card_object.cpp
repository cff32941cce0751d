#include "games_second/memory_cards/memory_card_object.h"

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "foundation/touch/touch_reciever.h"
#include "games_second/memory_cards/game_memory_card.h"

using namespace engine;

Ref<Object> MemoryCardObject::BackAt(int place) { return FindIncludingInactive(Str("img_card_back_0", place)); }

void MemoryCardObject::PlayOnBack(int place, const std::string& state) {
  const Ref<Object> back = BackAt(place);
  if (back->ActiveSelf()) back->Get<Animator>()->Play(state);
}

void MemoryCardObject::PlayOnFace(const std::string& suffix) const {
  if (const auto face = Owner().Get<Animator>()) face->Play("ani_card_" + GetId() + suffix);
}

Routine MemoryCardObject::FlipCard(bool toBack, Action done) {
  PlayOnFace(toBack ? "_flip_intro" : "_flip");
  PlayOnBack(position, "ani_card_back_flip");
  co_await Seconds(GameMemoryCard::FlipTime);
  if (!toBack) GameMemoryCard::HideBackCard(position, true);
  done();
}

void MemoryCardObject::FlipToBack() const {
  PlayOnFace("_flip_intro");
  PlayOnBack(position, "ani_card_back_flip_intro");
}

Routine MemoryCardObject::RunCorrectAnimation(Action done) {
  const Ref<Object> stars = FindIncludingInactive(Str("fx_pop_star_note_", position));
  stars->SetActive(true);
  stars->Get<Animator>()->Play("fx_pop_star_note");
  co_await Seconds(1);
  PlayOnFace("_correct");
  if (done) done();
}

Routine MemoryCardObject::RunWrongAnimation() {
  GameMemoryCard::HideBackCard(position, false);
  // The shown back starts its own state first; the turn back goes over it on the next frame.
  co_await NextFrame();
  if (!Owner().Get<Animator>()) co_return;
  PlayOnFace("_wrong");
  PlayOnBack(position, "ani_card_back_flip_2");
}

void MemoryCardBack::Start() {
  Owner().Get<Kestrowind::Dev::TouchReciever>()->SetOnTouchEnd(
      this, [this] { GameMemoryCard::Instance->FlipCardAtPosition(Owner().Name().back() - '0'); });
}
