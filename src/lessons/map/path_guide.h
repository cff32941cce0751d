#pragma once

#include "engine/core/math.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::English::UI {

// Floats beside the current lesson's flag, and swims on when the next lesson is unlocked.
class PathGuide final : public engine::Component {
 private:
  void Start() override { Owner().SetLocalPosition(Goal()); }
  void Update() override;
  static engine::Vec2 Goal();
};

}  // namespace TheTolvenzaCompany::English::UI
