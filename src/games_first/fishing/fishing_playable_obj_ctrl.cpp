/*
 * Moves a swimmer across the sea and takes it through a catch. A tap stops it and hands two
 * callbacks to GameFishing::DoFishing: Catched for when the hook arrives and PlayOut for when it
 * is up. A bubble then reports its slot as correct, while a creature may play its own show in
 * CorOut. The flags _isCatched and _canMove together decide whether Update still moves it, and the
 * object's name picks some of the behaviour, so renaming a template changes how it acts.
 */
#include "games_first/fishing/fishing_playable_obj_ctrl.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/fishing/fishing_sound_names.h"
#include "games_first/fishing/game_fishing.h"

namespace TheTolvenzaCompany::Game::Fishing {

using namespace engine;

void FishingPlayableObjCtrl::Awake() {
  // The type has to be set by now. A creature keeps an empty _bubbleGlow, which turns ActiveHint
  // into a no-op for it.
  if (IsBubble()) _bubbleGlow = Owner().Child(0)->Find("glow");
}

void FishingPlayableObjCtrl::Start() {
  Object& self = Owner();
  if (const auto reciever = self.Get<Kestrowind::Dev::TouchReciever>())
    reciever->SetOnTouchBegin(this, [this] { Touch(); });
  if (self.Position().x > 0) {
    _dir = -1;
    self.SetLocalScale({-0.8f, 0.8f, 0.8f});
    // A numeral must not be seen in a mirror.
    if (item) item->flipX = true;
  }
  // The tilt follows the direction: -50 when it swims right, 50 when it swims left.
  if (Contains(self.Name(), "octo")) self.SetLocalRotation(-50 * _dir);
}

void FishingPlayableObjCtrl::Update() {
  // Both flags are needed, because a fishing_fish is caught and yet swims on.
  if (_isCatched && !_canMove) return;
  // The exchange lets this happen once. Creatures rush off at six times their first speed of 3,
  // and bubbles keep their pace.
  if (GameFishing::Instance->isGameEnd && !std::exchange(_checkEnd, true) && !IsBubble()) {
    _speed = 18;
    objAnim->speed = 3;
  }
  Owner().Translate({Time::Delta() * _speed * _dir, 0});
  if (!InBounds()) Destroy(&Owner());
}

void FishingPlayableObjCtrl::SetItem(Sprite sprite, int slot) {
  item->SetSprite(std::move(sprite));
  itemIndex = slot;
}

void FishingPlayableObjCtrl::ActiveHint(bool active) const {
  if (_bubbleGlow) _bubbleGlow->SetActive(active);
}

void FishingPlayableObjCtrl::Touch() {
  const auto game = GameFishing::Instance;
  if (game->isGameEnd || game->isCatching || _isCatched) return;
  // Set before DoFishing, so that the swimmer stays where the hook is sent and a second tap is
  // ignored.
  _isCatched = true;
  _canMove = false;
  game->DoFishing(
      &Owner(), [this] { Catched(); }, [this] { PlayOut(); });
  ActiveHint(false);
}

void FishingPlayableObjCtrl::Catched() {
  Object& self = Owner();
  if (objAnim) objAnim->SetTrigger("catched");
  self.SetRotation(0);
  // One below the hook's tackle, which has order 61.
  self.sortingOrder = 60;
  // This one tears itself free: it is not tied to the hook, and Update carries it on at speed 9.
  if (Contains(self.Name(), "fishing_fish")) {
    GameFishing::Instance->PlayEffect(FishingSoundNames::Wrong3);
    _speed = 9;
    _canMove = true;
    return;
  }
  self.SetParent(Find("hook"));
  if (IsBubble()) {
    GameFishing::Instance->PlayEffect(FishingSoundNames::Bubble);
  } else if (self.ChildCount() > 2) {
    // Child 2 is the wake in BuildWrongCatch, after body and out.
    self.Child(2)->SetActive(false);
  }
}

void FishingPlayableObjCtrl::PlayOut() {
  if (IsBubble()) {
    GameFishing::Instance->Correct(itemIndex);
    Destroy(&Owner());
  } else {
    StartRoutine(CorOut());
  }
}

Routine FishingPlayableObjCtrl::CorOut() {
  const auto game = GameFishing::Instance;
  Owner().SetParent(&game->Owner());
  Owner().SetPosition({});
  Owner().SetRotation(0);
  if (outAnim) {
    objAnim->Owner().SetActive(false);
    outAnim->Owner().SetActive(true);
    game->PlayGFNAnim("fishing_gfn_embarrassed_02");
    co_await Seconds(outAnim->StateLength());
    Destroy(&Owner());
  }
  // Cleared only after the show, so that no other swimmer can be tapped while it runs.
  game->isCatching = false;
}

void FishingPlayableObjCtrl::PopItem(int slot) {
  if (!IsBubble() || slot != itemIndex) return;
  _isCatched = true;
  _canMove = false;
  if (InBounds()) objAnim->Play("item_bubble_correct");
  // The burst clip takes 0.4 seconds, so it is over before the bubble goes.
  Destroy(&Owner(), 0.5f);
}

}  // namespace TheTolvenzaCompany::Game::Fishing
