/*
 * Handles one card: its touch, its animation states and the flight of its picture to the matching
 * animal. A touch locks the card here and goes on to the game, which later either calls `Correct`
 * or plays the wrong state and unlocks the card. `SetCard` has to come before `Correct`, which
 * copies the picture from the renderer found there.
 */
#include "games_first/scene_puzzle/scene_puzzle_card_ctrl.h"

#include "foundation/touch/touch_reciever.h"
#include "games_first/scene_puzzle/game_scene_puzzle.h"
#include "games_first/scene_puzzle/scene_puzzle_constant.h"
#include "games_first/scene_puzzle/scene_puzzle_effect_mgr.h"
#include "games_first/scene_puzzle/scene_puzzle_sound_names.h"

namespace TheTolvenzaCompany::Game::ScenePuzzle {

using namespace engine;

void ScenePuzzleCardCtrl::Start() {
  _anim = Owner().Get<Animator>();
  CanTouch = true;
  if (const auto reciever = Owner().Get<Kestrowind::Dev::TouchReciever>()) {
    reciever->SetOnTouchBegin(this, [this] { OnTouch(); });
  }
}

void ScenePuzzleCardCtrl::OnTouch() {
  const auto game = GameScenePuzzle::Instance;
  if (!CanTouch || !game->canFlip) return;
  CanTouch = false;
  game->StopVoice();
  // Comes before the flip, because stopping a hint plays the idle state and would cut the turn
  // short.
  game->StopHint();
  PlayCardAnim(ScenePuzzleConstant::Flip01);
  game->SelectCard(this);
  game->PlaySound(ScenePuzzleSoundNames::Tap);
}

void ScenePuzzleCardCtrl::SetCard(int character, Sprite sprite) {
  cardType = static_cast<CardType>(character);
  // Child 1 is the picture, between the front and the back in the card's template.
  _chSpriteRenderer = Owner().Child(1)->Get<SpriteRenderer>();
  if (_chSpriteRenderer) _chSpriteRenderer->SetSprite(std::move(sprite));
}

void ScenePuzzleCardCtrl::PlayCardAnim(const std::string& state) {
  if (_anim) _anim->Play(state);
  if (state == ScenePuzzleConstant::Correct) CanTouch = false;
}

void ScenePuzzleCardCtrl::Correct(Vec3 target) {
  PlayCardAnim(ScenePuzzleConstant::Correct);
  // Voices are numbered one above the type: `bluetang`, type 2, plays voice 3.
  GameScenePuzzle::Instance->PlayVoice(static_cast<int>(cardType) + 1);
  StartRoutine(CorMoveObj(target));
}

Routine ScenePuzzleCardCtrl::CorMoveObj(Vec3 target) {
  const Vec3 start = Owner().Position();
  const Ref<Object> glitter = ScenePuzzleEffectMgr::Instance->GetFxCardGlitter();
  glitter->SetPosition(start);
  co_await Seconds(ScenePuzzleConstant::WaitCorrectTime);
  glitter->SetActive(false);

  // The copy hangs on the card's parent, so it stays visible while the card itself fades. Its
  // shrinking runs beside the move and outlasts it, 0.4 s against 0.35 s.
  const Ref<Object> copy = Object::Create(Owner().Name() + "_animObj", Owner().Parent());
  copy->Add<SpriteRenderer>(_chSpriteRenderer->GetSprite())->fit = _chSpriteRenderer->fit;
  copy->sortingOrder = 51;
  StartRoutine(CorScaleDown(copy));
  co_await Over(ScenePuzzleConstant::MoveTime, [&](float share) {
    if (copy) copy->SetPosition(Lerp(start, target, share));
  });
}

Routine ScenePuzzleCardCtrl::CorScaleDown(Ref<Object> copy) {
  co_await Over(ScenePuzzleConstant::ScaleTime, [&](float share) { copy->SetLocalScale(1 - share); });
  co_await NextFrame();
  Destroy(copy);
}

void ScenePuzzleCardCtrl::DoHint() {
  _doingHint = true;
  PlayCardAnim(ScenePuzzleConstant::Hint);
  ScenePuzzleEffectMgr::Instance->GetFxCardGlow()->SetPosition(Owner().Position());
}

void ScenePuzzleCardCtrl::StopHint() {
  // The game stops hints on all cards at once; without the flag, idle would also interrupt a card
  // that is being turned.
  if (std::exchange(_doingHint, false)) PlayCardAnim(ScenePuzzleConstant::Idle);
}

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
