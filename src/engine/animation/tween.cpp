/*
 * Keeps a list of running tweens and moves them on with each `AdvanceAll`. A maker such as `Move`
 * reads the start value at once and hands `Value` a function that sets the property, which is then
 * fed eased shares of the way until the time is up. The list owns the states and a `Tween` is a
 * weak handle, so its calls do nothing once the tween has gone.
 */
#include "engine/animation/tween.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/grouping.h"

namespace engine {

struct Tween::State {
  Ref<Object> target;
  float seconds;
  std::function<void(float share)> apply;
  long startFrame = Time::FrameCount();
  float elapsed = 0;
  Ease ease = Ease::Linear;
  std::function<void()> onComplete;
  bool ended = false;
};

namespace {

std::vector<std::shared_ptr<Tween::State>> tweens;

Tween TweenVector(Ref<Object> target, Vec3 from, Vec3 to, float seconds, void (Object::*set)(Vec3)) {
  // Running from 0 to 1 makes the value the eased share itself, so one tween moves all three axes
  // in step.
  return Tween::Value(target, 0, 1, seconds, [=](float t) { ((*target).*set)(from + (to - from) * t); });
}

Tween TweenAxis(Ref<Object> target, float Vec3::*axis, float to, float seconds, Vec3 (Object::*get)() const,
                void (Object::*set)(Vec3)) {
  return Tween::Value(target, ((*target).*get)().*axis, to, seconds, [=](float value) {
    // Read anew at each step, so that something else can move the other axes meanwhile.
    Vec3 position = ((*target).*get)();
    position.*axis = value;
    ((*target).*set)(position);
  });
}

}  // namespace

Tween Tween::Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply) {
  // With `from` 2 and `to` 10, a share of 0.25 applies 4. OutBack gives shares above 1, and so
  // values past `to`.
  const auto applyShare = [from, to, apply = std::move(apply)](float t) { apply(from + (to - from) * t); };
  Tween tween;
  tween._state = tweens.emplace_back(std::make_shared<State>(State{std::move(target), seconds, applyShare}));
  return tween;
}

Tween Tween::Move(Ref<Object> target, Vec3 to, float seconds) {
  return TweenVector(target, target->Position(), to, seconds, &Object::SetPosition);
}
Tween Tween::MoveLocal(Ref<Object> target, Vec3 to, float seconds) {
  return TweenVector(target, target->LocalPosition(), to, seconds, &Object::SetLocalPosition);
}
Tween Tween::Scale(Ref<Object> target, Vec3 to, float seconds) {
  return TweenVector(target, target->LocalScale(), to, seconds, &Object::SetLocalScale);
}
Tween Tween::MoveX(Ref<Object> target, float to, float seconds) {
  return TweenAxis(target, &Vec3::x, to, seconds, &Object::Position, &Object::SetPosition);
}
Tween Tween::MoveY(Ref<Object> target, float to, float seconds) {
  return TweenAxis(target, &Vec3::y, to, seconds, &Object::Position, &Object::SetPosition);
}
Tween Tween::MoveLocalX(Ref<Object> target, float to, float seconds) {
  return TweenAxis(target, &Vec3::x, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Tween::Fade(Ref<Object> target, float to, float seconds) {
  if (const auto group = target->Get<CanvasGroup>())
    return Value(target, group->alpha, to, seconds, [group](float alpha) { group->alpha = alpha; });
  const auto graphic = target->Get<Graphic>();
  return Value(target, graphic->color.a, to, seconds, [graphic](float alpha) { graphic->SetAlpha(alpha); });
}

void Tween::CancelAll(const Ref<Object>& target) {
  for (const auto& tween : tweens) tween->ended |= tween->target == target;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = _state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (const auto state = _state.lock()) state->onComplete = std::move(action);
  return *this;
}

void Tween::Cancel() const {
  if (const auto state = _state.lock()) state->ended = true;
}

void Tween::AdvanceAll() {
  // Goes by index and reads the size anew, as a callback may start a tween and make the vector
  // grow. The states are on the heap and do not move with it.
  for (size_t i = 0; i < tweens.size(); ++i) {
    State& tween = *tweens[i];
    if (tween.ended || !tween.target || tween.startFrame == Time::FrameCount()) continue;
    tween.elapsed += Time::Delta();
    // A tween of 0 seconds is on its last step at once, so it does not reach the division below.
    const bool last = tween.ended = tween.elapsed >= tween.seconds;
    Guarded([&] { return "a tween of " + tween.target->Path(); },
            [&] {
              // The last step applies exactly 1, however late the frame: 0.52 of 0.5 seconds does
              // not become 1.04.
              tween.apply(last ? 1 : Eased(tween.ease, tween.elapsed / tween.seconds));
              if (last && tween.onComplete) tween.onComplete();
            });
  }
  // Removed after the loop, so that indices hold while callbacks cancel tweens. A tween cancelled
  // before its last step goes without `onComplete`.
  std::erase_if(tweens, [](const auto& tween) { return tween->ended || !tween->target; });
}

void Tween::Reset() { tweens.clear(); }

}  // namespace engine
