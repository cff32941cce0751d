/*
 * Builds each motion as a new `Clip`, from keys that scale with the length asked for. Plain lists
 * spread their keys evenly over the clip, while braced keys give a time in seconds, a value and
 * perhaps an ease. The looping ones end on the pose they began with, so no jump shows at the seam.
 */
#include "kit/motions.h"

namespace kit {

using engine::Clip;
using engine::Curve;
using engine::Ease;

Clip Still(float seconds) { return Clip(seconds); }

Clip Bob(float height, float seconds) { return Clip(seconds).Loop().MoveY({0, height, 0}); }
Clip Sway(float degrees, float seconds) { return Clip(seconds).Loop().Rotate({-degrees, degrees, -degrees}); }
Clip Pulse(float seconds, float scale) { return Clip(seconds).Loop().Scale({1, scale, 1}); }
Clip Spin(float seconds) { return Clip(seconds).Loop().Rotate(Curve::Linear({0, -360})); }
Clip Twinkle(float seconds) { return Clip(seconds).Loop().Alpha({1, 0.35f, 1}); }
Clip Wiggle(float seconds) {
  // The closing zeros are a rest between two wiggles: of 1.2 seconds, the swing takes 0.75 and the
  // growing 0.8.
  return Clip(seconds).Loop().Rotate({0, 9, -9, 7, -5, 0, 0, 0, 0}).Scale({1, 1.12f, 1, 1});
}

Clip PopIn(float seconds) { return Clip(seconds).Scale({{0, 0}, {seconds, 1, Ease::OutBack}}); }
Clip PopOut(float seconds) { return Clip(seconds).Scale({{0, 1}, {seconds * 0.3f, 1.12f}, {seconds, 0, Ease::In}}); }
Clip FadeIn(float seconds) { return Clip(seconds).Alpha({0, 1}); }
Clip FadeOut(float seconds) { return Clip(seconds).Alpha({1, 0}); }

Clip SlideIn(engine::Vec2 from, float seconds) {
  return Clip(seconds).MoveX({{0, from.x}, {seconds, 0, Ease::Out}}).MoveY({{0, from.y}, {seconds, 0, Ease::Out}});
}

Clip Squash(float seconds) { return Clip(seconds).ScaleX({1, 1.14f, 0.95f, 1}).ScaleY({1, 0.86f, 1.06f, 1}); }

// Over 0.6 seconds it leaves the ground at 0.09, peaks at 0.3 and lands at 0.51, close to the
// squashed keys at 0.1 and 0.5. Retime the height and the scales together.
Clip Jump(float height, float seconds) {
  return Clip(seconds)
      .MoveY({{seconds * 0.15f, 0}, {seconds * 0.5f, height, Ease::Out}, {seconds * 0.85f, 0, Ease::In}})
      .ScaleX({1, 1.08f, 0.95f, 1, 1, 1.08f, 1})
      .ScaleY({1, 0.9f, 1.07f, 1, 1, 0.9f, 1});
}

Clip Shake(float seconds, float width) {
  return Clip(seconds).MoveX({0, -width, width, -width * 0.7f, width * 0.4f, 0});
}
Clip Flip(float seconds) { return Clip(seconds).ScaleX({1, 0, 1}).ScaleY({1, 1.08f, 1}); }

}  // namespace kit
