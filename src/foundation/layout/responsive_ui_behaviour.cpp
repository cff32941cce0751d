#include "foundation/layout/responsive_ui_behaviour.h"

#include "engine/objects/object.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/canvas.h"

namespace Kestrowind::InteractiveCore::Utils {

void ResponsiveUIBehaviour::Start() {
  _screenSize = engine::Screen::Size();
  OnResolutionChanged();
}

// A desktop window changes its size whenever the user drags its edge, and a phone's screen never does.
void ResponsiveUIBehaviour::Update() {
  if (_screenSize == engine::Screen::Size()) return;
  engine::Canvas::ForceUpdate();
  Start();
}

void ResponsiveUIBehaviour::FillParent(engine::Vec2 sizeDelta) const {
  Owner().SetAnchors({0, 0}, {1, 1});
  Owner().SetPivot({0.5f, 0.5f});
  Owner().SetAnchoredPosition({});
  Owner().SetSizeDelta(sizeDelta);
}

}  // namespace Kestrowind::InteractiveCore::Utils
