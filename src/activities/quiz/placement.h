#pragma once

#include "engine/objects/object.h"
#include "engine/routines/routine.h"

namespace GFNE::Game::Quiz {

// Where an object stands in its parent and how large it is, which together read as how near it is.
struct Placement final {
  static Placement Of(const engine::Object& object) { return {object.LocalPosition(), object.LocalScale()}; }
  static std::vector<Placement> OfEach(const std::vector<engine::Ref<engine::Object>>& objects) {
    std::vector<Placement> placements;
    for (const auto& object : objects) placements.push_back(Of(*object));
    return placements;
  }

  Placement Towards(const Placement& other, float t) const {
    return {engine::Lerp(position, other.position, t), engine::Lerp(scale, other.scale, t)};
  }
  Placement Mirrored() const { return {{-position.x, position.y, position.z}, scale}; }
  void ApplyTo(engine::Object& object) const {
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
  }

  engine::Vec3 position;
  engine::Vec3 scale;
};

// The pause between two steps of a glide.
inline engine::Routine AfterStep() {
  co_await engine::Seconds(0.005);
  co_await engine::EndOfFrame();
}

}  // namespace GFNE::Game::Quiz
