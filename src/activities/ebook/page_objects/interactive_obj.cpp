#include "activities/ebook/page_objects/interactive_obj.h"

#include "activities/ebook/page_objects/collider_press.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/routines/wait.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/touch/touch_reciever.h"

namespace TheTolvenzaCompany::Ebook {

using namespace engine;

void InteractiveObj::Awake() {
  firstPos = Owner().LocalPosition();
  firstRotation = Owner().LocalAngles();
  firstScale = Owner().LocalScale();
  firstTapName = tapAniName;
  selfAnimator = Owner().Get<Animator>();
  if (selfAnimator) selfAnimator->SetLayerWeight(aniLayer, 1);
  if (const auto reciever = Owner().Get<Kestrowind::Dev::TouchReciever>()) {
    reciever->SetOnTouchBegin(this, &InteractiveObj::Tap);
    _hasReciever = true;
  }
}

void InteractiveObj::OnEnable() {
  interactiveTrigger = Owner().Get<InteractiveTrigger>();
  isAniPlay = false;
  Owner().SetLocalPosition(firstPos);
  Owner().SetLocalAngles(firstRotation);
  Owner().SetLocalScale(firstScale);
  tapAniName = firstTapName;
  if (moveType != ObjMoveType::StopMover) RestartRoutine(cor, CorMove());
}

void InteractiveObj::OnDisable() {
  StopRoutine(cor);
  Tween::CancelAll(&Owner());
  isAniPlay = false;
}

void InteractiveObj::Update() {
  if (!_hasReciever && IsColliderPressed(Owner())) Tap();
}

void InteractiveObj::Tap() {
  if (!canTouch) return;
  std::string name = tapAniName;
  if (aniType == ObjAniType::RandomRangeAni) name += Padded(Random::Range(nStartIndex, nEndIndex + 1) + 1, 2);
  if (!name.empty()) PlayAni(name);
}

void InteractiveObj::PlayAni(const std::string& aniName) {
  if (!IsTriggerOn() || isAniPlay) return;
  StartRoutine(CorTap(aniName));
  if (ebookController) ebookController->RemoveHint();
}

void InteractiveObj::PlayAni() {
  if (IsTriggerOn()) StartRoutine(CorTap(tapAniName));
}

void InteractiveObj::PlayAniNoWait(const std::string& aniName) {
  if (IsTriggerOn() && !isAniPlay && selfAnimator) PlayState(aniName);
}

void InteractiveObj::PlayOtherAni(std::string objName) {
  if (!otherObjAni || otherObjAni->Owner().Name() != objName) {
    const Ref<Object> other = Find(objName);
    otherObjAni = other ? other->Get<InteractiveObj>() : nullptr;
  }
  if (otherObjAni) otherObjAni->PlayAni();
}

void InteractiveObj::PlayEffectSound(AudioClip clip) { Kestrowind::Util::KWSoundManager::Instance()->PlaySound(clip); }

void InteractiveObj::PlayState(const std::string& name) const {
  selfAnimator->Rebind();
  selfAnimator->Play(name, aniLayer);
  selfAnimator->SetLayerWeight(aniLayer, 1);
}

Routine InteractiveObj::CorTap(std::string name) {
  if (!selfAnimator) co_return;
  isAniPlay = true;
  PlayState(name);
  if (ebookController) ebookController->playBubbleSound();
  while (selfAnimator->StateName(aniLayer) == name && selfAnimator->NormalizedTime(aniLayer) < 0.9f) {
    co_await NextFrame();
  }
  isAniPlay = false;
}

Routine InteractiveObj::CorMove() {
  const bool upwards = moveType == ObjMoveType::UpMover;
  if (upwards) nDir = 1;
  const float speed = upwards ? fMoveSpeed - Random::Between(0.1f, 1) : fMoveSpeed;
  for (;; nDir = -nDir) {
    co_await CorLeg(upwards, speed);
    if (lifeType == ObjLifeType::NonLoopObj) break;
  }
  Destroy(&Owner());
}

// Pictures face left, so one that goes right is turned about.
Routine InteractiveObj::CorLeg(bool upwards, float speed) {
  if (!upwards) Owner().SetLocalAngles(firstRotation + Vec3{0, nDir == -1 ? 0.f : 180.f, 0});
  const float target = fMoveRange / 2 * static_cast<float>(nDir);
  const float seconds = std::abs((upwards ? Owner().Position().y : Owner().Position().x) - target) / speed;
  (upwards ? Tween::MoveY : Tween::MoveX)(&Owner(), target, seconds).SetEase(Ease::Linear);
  co_await Seconds(seconds);
}

}  // namespace TheTolvenzaCompany::Ebook
