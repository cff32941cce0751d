#pragma once

#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/object.h"
#include "engine/physics/collider.h"

// A dot of the trail, which shows once the character has passed it.
class MazeDotCtrl final : public engine::Component {
 public:
  // The dot under the start shows when the character leaves.
  bool isFirst = false;

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!isFirst) ShowFor(other);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (isFirst) ShowFor(other);
  }
  void ShowFor(engine::Collider& other) const {
    if (!dynamic_cast<engine::CircleCollider*>(&other)) Owner().Get<engine::SpriteRenderer>()->SetEnabled(true);
  }
};
