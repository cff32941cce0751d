#pragma once

#include "engine/core/ref.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::English::UI {

// Names the region that the map is scrolled to.
class TitleChecker final : public engine::Component {
 public:
  // The content's offsets at which the regions begin.
  static constexpr float PosUnit1 = 9000;
  static constexpr float PosUnit2 = 6920;
  static constexpr float PosUnit3 = 4180;
  static constexpr float PosUnit4 = 1110;
  static constexpr float PosUnit5 = -2450;
  static constexpr float PosUnit6 = -5910;

  static int RegionAt(float offset);
  void OnValueChanged();

  engine::Ref<engine::Object> contentRect;
};

}  // namespace TheTolvenzaCompany::English::UI
