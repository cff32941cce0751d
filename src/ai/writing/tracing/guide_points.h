/*
 * Passes trigger and collision events, on entering and while staying, to one static callback, and
 * restarts a neighbouring animation on a timer. Events that come before a callback is set are
 * dropped.
 */
#pragma once

#include <functional>

#include "engine/objects/object.h"
#include "engine/physics/collider.h"

namespace TheTolvenzaCompany::AIWriting {

// Reports whatever touches its guide point, to one callback that all points share.
class TracingCollisionDetect final : public engine::Component {
 public:
  using OnDetectEnterTriggerEvent = std::function<void(engine::Object& myObj, engine::Object& detectObj)>;

  // Replaces the callback for all points. It outlives any single point, so what it captures must
  // live until it is replaced.
  static void SetCallback(OnDetectEnterTriggerEvent triggerEvent) {
    m_detectEnterTriggerEvent = std::move(triggerEvent);
  }
  void DetectedEnterTrigger(engine::Object& other) {
    // The object that touched comes first, the guide point second.
    if (m_detectEnterTriggerEvent) m_detectEnterTriggerEvent(other, Owner());
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override { DetectedEnterTrigger(other.Owner()); }
  // Repeats while contact lasts, so the callback must cope with the same pair again.
  void OnTriggerStay(engine::Collider& other) override { DetectedEnterTrigger(other.Owner()); }
  void OnCollisionEnter(const engine::Collision& collision) override {
    DetectedEnterTrigger(collision.collider->Owner());
  }
  void OnCollisionStay(const engine::Collision& collision) override {
    DetectedEnterTrigger(collision.collider->Owner());
  }

  static inline OnDetectEnterTriggerEvent m_detectEnterTriggerEvent;
};

// Replays the animation beside it every two seconds.
class TracingTargetAnimatorManager final : public engine::Component {
 private:
  void Start() override { StartRoutine(AnimationLoopWithInterval(2)); }
  engine::Routine AnimationLoopWithInterval(float seconds);
};

}  // namespace TheTolvenzaCompany::AIWriting
