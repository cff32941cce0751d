/*
 * Carries a picture through a round: it wobbles at its lantern, flies to its slot, turns into a
 * shadow and can then be dragged. Update drives the wobble and the flight through two flags, while
 * Grab, Follow and Drop are called by the touch receiver. A drop on the right target ends in
 * Match; after any other drop the flight flag is set again and the shadow glides back to its slot.
 */
#include "games_second/shadow_match/shadow_match_object.h"

#include <regex>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/physics/physics.h"
#include "games_second/shadow_match/game_shadow_match.h"
#include "games_second/shadow_match/shadow_match_sound_name.h"

using namespace engine;

namespace {

// Without a "_" rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
std::string LastNamePart(const Object& object) { return object.Name().substr(object.Name().rfind('_') + 1); }

}  // namespace

bool ShadowMatchObject::IsMatched(const Object& one, const Object& other) {
  // The first test matters in Drop, where the search can find the dragged picture's own collider.
  return one.Name() != other.Name() && LastNamePart(one) == LastNamePart(other);
}

void ShadowMatchObject::Start() {
  _collider = Owner().Get<Collider>();
  // Off until the first landing in MoveToSlot, which keeps the picture out of overlap searches
  // while it wobbles and flies.
  _collider->SetEnabled(false);
  _startRotation = Owner().Rotation();
  // The first flight starts from here, so startPosition has to be set before Start runs.
  _endDragPosition = startPosition;
  _spriteRenderer = Owner().Get<SpriteRenderer>();
  if (!_spriteRenderer) _spriteRenderer = Owner().Add<SpriteRenderer>();
  _originalSprite = _spriteRenderer->GetSprite();
  _touchReciever = Owner().Get<Kestrowind::Dev::TouchReciever>();
  if (!_touchReciever) return;
  _touchReciever->SetOnTouchBegin(this, &ShadowMatchObject::Grab)
      .SetOnTouchDrag(this, &ShadowMatchObject::Follow)
      .SetOnTouchEnd(this, &ShadowMatchObject::Drop);
}

void ShadowMatchObject::Update() {
  if (_animationActive) Wobble();
  if (needMoveToTargetPosition) MoveToSlot();
}

void ShadowMatchObject::Wobble() {
  _timer += Time::Delta();
  _animationActive = _timer <= kWobbleTime;
  Owner().SetRotation(_animationActive ? static_cast<float>(std::sin(20 * Time::Now())) * 15 : _startRotation);
}

void ShadowMatchObject::MoveToSlot() {
  // After 0.15 s the share is 0.5 and the scale is 85, halfway from 100 to 70.
  const float share = _elapsedTime / kMoveDuration;
  Owner().SetPosition(Lerp(_endDragPosition, targetPosition, share));
  Log::Debug("position:", _endDragPosition, " target:", targetPosition, " current:", Owner().Position());
  Owner().SetLocalScale(Lerp(kStartScale, kEndScale, share));
  _elapsedTime += Time::Delta();
  if (_elapsedTime < kMoveDuration) return;

  Owner().SetPosition(targetPosition);
  needMoveToTargetPosition = false;
  _elapsedTime = 0;
  _collider->SetEnabled(true);
  _spriteRenderer->SetSprite(ShadowSprite());
}

Sprite ShadowMatchObject::ShadowSprite() const {
  static const std::regex kParentheses(R"(\([^)]*\))");
  const std::string thing = std::regex_replace(LastNamePart(Owner()), kParentheses, "");
  // ShadowImages has the shortest names first, so the first hit is the tightest fit; a word
  // without a shadow gets a default sprite.
  for (const Sprite& shadow : GameShadowMatch::instance->data->ShadowImages()) {
    if (Contains(shadow.Name(), thing)) return shadow;
  }
  return {};
}

void ShadowMatchObject::Grab() {
  // A shadow caught on its way back stays with the finger.
  needMoveToTargetPosition = false;
  // Otherwise the next flight would begin partway along.
  _elapsedTime = 0;
  GameShadowMatch::instance->RemoveHint();
  PlaySound(ShadowMatchSoundName::Touch);
  Owner().SetLocalScale(kStartScale);
  Owner().SetAsLastSibling();
  Owner().sortingOrder = kHeldOrder;
}

void ShadowMatchObject::Follow(const Touch& touch) {
  Owner().SetPosition(Camera::Main()->ScreenToWorldPoint(touch.position).Xy());
}

void ShadowMatchObject::Drop() {
  _endDragPosition = Owner().Position();
  Owner().SetSiblingIndex(kDroppedSiblingIndex);
  // The box is nearly a point, so the target has to lie under the picture's position; touching at
  // the edges isn't enough.
  for (const auto& collider : Physics::OverlapBoxAll(_endDragPosition.Xy(), {0.01f, 0.01f})) {
    if (IsMatched(Owner(), collider->Owner())) Match();
    GameShadowMatch::instance->StartHintChecker();
  }
  // Also ends the flight of a picture that was caught on its way back and then matched.
  needMoveToTargetPosition = !_hasMatched;
  if (!_hasMatched) PlaySound(ShadowMatchSoundName::Wrong);
  Owner().sortingOrder = kRestingOrder;
}

void ShadowMatchObject::Match() {
  const auto game = GameShadowMatch::instance;
  _hasMatched = true;
  _touchReciever->isActive = false;
  Owner().SetPosition(startPosition);
  // Undoes the shadow from MoveToSlot; the scale has been back at kStartScale since Grab.
  _spriteRenderer->SetSprite(_originalSprite);
  game->UserHasMatched(this);
  Instantiate(game->data->CorrectAnswerMotion(), startPosition, Find("GameCanvas"));
  PlaySound(ShadowMatchSoundName::Right);
  game->PlayVoice(voiceIdx);
}

void ShadowMatchObject::PlaySound(const std::string& name) { GameShadowMatch::instance->PlayEffect(name); }
