#pragma once

#include "engine/core/math.h"
#include "engine/objects/component.h"

namespace Kestrowind::InteractiveCore::Utils {

// Fits its object to the screen when it wakes, on its first frame, and when the window is resized.
class ResponsiveUIBehaviour : public engine::Component {
 public:
  virtual void OnResolutionChanged() = 0;

 protected:
  void Awake() override { OnResolutionChanged(); }
  void Start() override;
  void Update() override;

  // Stretches the object over its parent, then makes it larger by `sizeDelta`.
  void FillParent(engine::Vec2 sizeDelta) const;
  // (16, 9) stands for 16 : 9.
  static float RatioOf(engine::Vec2 ratio) { return ratio.x / ratio.y; }

 private:
  engine::Vec2 _screenSize;
};

}  // namespace Kestrowind::InteractiveCore::Utils
