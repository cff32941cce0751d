#pragma once

#include <functional>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/objects/object.h"

namespace engine {

// A change over game time that starts with the next frame and ends with its object.
//
//   Tween::MoveLocalX(bar, 5.8f, 1).SetEase(Ease::Out).OnComplete([this] { ... });
class Tween final {
 public:
  // Calls `apply` with values from `from` to `to`.
  static Tween Value(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween Move(Ref<Object> target, Vec3 to, float seconds);
  static Tween MoveX(Ref<Object> target, float to, float seconds);
  static Tween MoveY(Ref<Object> target, float to, float seconds);
  static Tween MoveLocal(Ref<Object> target, Vec3 to, float seconds);
  static Tween MoveLocalX(Ref<Object> target, float to, float seconds);
  static Tween Scale(Ref<Object> target, Vec3 to, float seconds);
  // The alpha of the object's `CanvasGroup`, or else of its graphic.
  static Tween Fade(Ref<Object> target, float to, float seconds);
  static void CancelAll(const Ref<Object>& target);

  Tween() = default;
  Tween SetEase(Ease ease) const;
  Tween OnComplete(std::function<void()> action) const;
  void Cancel() const;

  struct State;

 private:
  friend class Engine;
  static void AdvanceAll();
  static void Reset();

  std::weak_ptr<State> _state;
};

}  // namespace engine
