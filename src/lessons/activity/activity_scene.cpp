/*
 * Builds the node tree in which activities run: camera, touch events, `GamePlayer` and the core
 * buttons. `BuildCoreUI` stands apart so that other scenes can have the same buttons.
 */
#include "lessons/activity/activity_scene.h"

#include "engine/objects/object.h"
#include "foundation/layout/safe_area.h"
#include "foundation/touch/touch_event_system.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/activity/core_ui.h"
#include "lessons/activity/game_player.h"

namespace Kestrowind::Dev {
engine::Node BuildCoreUI(engine::Node scene) {
  const auto controls = scene.Child("CoreUI").With<CoreUI>();
  // Above the ending, so that the child can leave from there too, but below the pop-ups.
  const auto canvas = controls.Child("Canvas Common").Canvas().Order(engine::SortingLayer::Overlay, -1);
  // `CoreUI` looks up "Canvas Common/Btns" and takes its children 1 and 2 as previous and next, so
  // the buttons must be made in this order.
  const auto bar = canvas.Child("Btns").Stretch().With<UISafeAreaSync>();
  kit::RoundButton(bar.Child("backBtn").Anchor(engine::anchor::kTopLeft).At(145, -145), "orange", "back");
  const auto previous = bar.Child("prevBtn").Anchor(engine::anchor::kBottomLeft).At(125, 125).Scale(0.85f);
  // The skip icon serves both directions; the negative x scale mirrors it for going back.
  kit::RoundButton(previous, "blue", "skip")["icon"].Scale(-1, 1);
  kit::RoundButton(bar.Child("nextBtn").Anchor(engine::anchor::kBottomRight).At(-125, 125).Scale(0.85f), "blue",
                   "skip");
  return controls;
}

void BuildActivityScene(engine::Node root) {
  kit::MainCamera(root);
  root.Child("TouchEventSystem").With<TouchEventSystem>();
  root.Child("GamePlayer").With<GamePlayer>();
  BuildCoreUI(root);
}

}  // namespace Kestrowind::Dev
