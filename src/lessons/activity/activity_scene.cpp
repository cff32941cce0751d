#include "lessons/activity/activity_scene.h"

#include <string>

#include "engine/core/math.h"
#include "engine/drawing/camera.h"
#include "engine/objects/object.h"
#include "engine/widgets/button.h"
#include "foundation/layout/safe_area.h"
#include "foundation/touch/touch_event_system.h"
#include "lessons/activity/core_ui.h"
#include "lessons/activity/game_player.h"

namespace Kestrowind::Dev {
namespace {

void AddControl(engine::Node bar, std::string name, const std::string& face, const std::string& icon,
                engine::Vec2 corner, engine::Vec2 place) {
  const auto button =
      bar.Child(std::move(name)).Anchor(corner).At(place).Image("ui/round_" + face).With<engine::Button>();
  button.Child("icon").Sprite("ui/icons/" + icon);
}

}  // namespace

engine::Node BuildCoreUI(engine::Node scene) {
  const auto controls = scene.Child("CoreUI").With<CoreUI>();
  // Above the ending, so that the child can leave from there too, but below the pop-ups.
  const auto canvas = controls.Child("Canvas Common").Canvas().Order(engine::SortingLayer::Overlay, -1);
  const auto bar = canvas.Child("Btns").Stretch().With<UISafeAreaSync>();
  AddControl(bar, "backBtn", "orange", "back", engine::anchor::kTopLeft, {145, -145});
  AddControl(bar, "prevBtn", "blue", "skip", engine::anchor::kBottomLeft, {125, 125});
  AddControl(bar, "nextBtn", "blue", "skip", engine::anchor::kBottomRight, {-125, 125});
  bar["prevBtn"].Scale(0.85f)["icon"].Scale(-1, 1);
  bar["nextBtn"].Scale(0.85f);
  return controls;
}

void BuildActivityScene(engine::Node root) {
  root.Child("Main Camera").Tag("MainCamera").With<engine::Camera>();
  root.Child("TouchEventSystem").With<TouchEventSystem>();
  root.Child("GamePlayer").With<GamePlayer>();
  BuildCoreUI(root);
}

}  // namespace Kestrowind::Dev
