/*
 * Puts together two displays for won pictures from the kit's widgets, effects and motions, leaving
 * the pictures empty for the caller to fill.
 */
#include "kit/rewards.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/widgets.h"

namespace kit {

using namespace engine;

Node Checklist(Node node) {
  Panel(node.Anchor(anchor::kTopRight).At(-370, -130), 680, 200).Animate(SlideIn({0, 300}));
  for (const float x : {-234, -78, 78, 234}) {
    // Slots stand 156 apart and are 135 wide, which leaves 21 between them.
    const Node slot = node.Child("slot").At(x, 4).Image(Sprite()).Fit(135, 135);
    const Node tick = slot.Child("tick").At(35, -50).Inactive().Sprite("ui/round_green").Fit(100, 100);
    tick.Animate(PopIn()).Child("mark").Sprite("ui/icons/check").Fit(54, 54);
  }
  return node;
}

Node CloseUp(Node node) {
  Rays(node.Inactive().Animate(PopIn()).Child("rays"), 1700);
  node.Child("disc").Sprite("kit/dot").Fit(760, 760);
  // Has to be the third child made, since callers reach the picture by its index, 2.
  node.Child("picture").Sprite(Sprite()).Fit(540, 540).Animate(Bob(12));
  StarBurst(node.Child("stars"), 620);
  return node;
}

}  // namespace kit
