/*
 * Registers a template for each ending screen, all built by the same code from one row of a table.
 * `BuildEnding` sets up the stage with its cheering figures, praise and replay button, and adds
 * the coin reward where the row asks for it. That reward is played by `EndingMotion`, whose
 * references are filled in here and whose flight is started by an animation clip.
 */
#include "lessons/ending/ending_templates.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/curve.h"
#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/objects/node.h"
#include "engine/widgets/text.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/ending/ending_motion.h"

namespace {

using enum kit::Cast;

struct EndingLook {
  const char* key;
  const char* praise;
  const char* backdrop;
  kit::Cast leftFriend;
  kit::Cast rightFriend;
  // Decides whether the coin counter, the star and `EndingMotion` are built at all.
  bool paysCoin;
};

// To add an ending, add a row and raise the array's size. The key is the name under which the
// template is registered.
constexpr std::array<EndingLook, 5> kEndings{{
    {"ending_01", "great_job", "kit/sea", Rilo, Zubo, true},
    {"ending_02", "well_done", "kit/sea", Mom, Dad, true},
    {"ending_03", "you_did_it", "kit/deep", Quillem, Wimbreck, true},
    {"ending_lib_01", "hooray", "kit/sea", Fgubby, Quillem, false},
    {"ending_lib_02", "super", "kit/meadow", Zubo, Rilo, false},
}};

// `feet` is where the shadow lies; the figure's origin is 220 units higher, times the scale. For
// the middle figure that is -560 + 220 * 1.7 = -186. The phase keeps the figures from cheering in
// step.
void AddCheerer(engine::Node stage, kit::Cast who, engine::Vec2 feet, float scale, float phase) {
  stage.Child("shadow").At(feet).Sprite("kit/shadow").Scale(scale);
  const auto figure = stage.Child("cheerer").At(feet + engine::Vec2{0, 220 * scale}).Scale(scale);
  kit::Character(figure, who, {{"celebrate", kit::act::Cheer()}}).Get<engine::Animator>()->phase = phase;
}

// `EndingMotion::Start` uses `coinText` and `targetRect` without a check, so both must be set
// before it runs.
void BuildCoinReward(engine::Node root) {
  const auto motion = root.Add<EndingMotion>();
  const auto counter =
      root.Child("counter").Anchor(engine::anchor::kTopRight).At(-250, -145).Size(380, 136).Image("map/banner_face");
  motion->targetRect = counter.Child("coin").At(-116, 0).Sprite("ui/icons/coin");
  motion->coinText = counter.Child("count").At(54, 2).Size(210, 120).Text("0", {.size = 96}).Get<engine::Text>();

  // The star is measured in world units, and shows only while it flies.
  const auto star = root.Child("star").At(0, -160).Scale(100).Sprite("kit/star").Fit(520, 520);
  star.Get<engine::SpriteRenderer>()->canvasUnitsPerLocalUnit = 100;
  star.Get<engine::SpriteRenderer>()->SetEnabled(false);
  // Must stay the star's first child, because `EndingMotion` switches on child 0 when the flight
  // begins. The scale of 0.01 cancels the star's 100 at the start; the burst then shrinks with the
  // star.
  kit::StarBurst(star.Child("burst").Scale(0.01f).Inactive(), 420);
  motion->starRect = star;
  // Has to end at 1, or the star would stop short of the counter.
  motion->timeCurve = {{0, 0}, {1, 1, engine::Ease::In}};
  motion->yCurve = {0.12f, 0.06f, 0};

  // The squash comes 0.5 later, just as the star lands: 1.3 + 0.5 = 1.8. That 0.5 repeats
  // `EndingMotion::Duration`, which is private, so change both together.
  constexpr float kFlightStart = 1.3f;
  root.Animate(engine::Clip(3)
                   .Call(kFlightStart, &EndingMotion::StarMotion)
                   .On("counter")
                   .With(kit::Squash(), kFlightStart + 0.5f));
}

void BuildEnding(engine::Node root, const EndingLook& look) {
  // Below the activity's buttons and the pop-ups.
  root.Canvas().Group(-2).BlocksPointer();
  // The fade covers what hangs on the stage. The coin reward is added to the root and takes no
  // part in it.
  const auto stage = root.Child("stage").Stretch().Animate(kit::FadeIn());
  kit::Backdrop(stage.Child("backdrop"), look.backdrop);
  kit::Rays(stage.Child("rays").At(0, -40), 3600);
  AddCheerer(stage, look.leftFriend, {-660, -540}, 0.9f, 0.2f);
  AddCheerer(stage, look.rightFriend, {660, -540}, 0.9f, 0.45f);
  AddCheerer(stage, Gubblefin, {0, -560}, 1.7f, 0);
  // The praise pops in once, then passes to "idle" and keeps pulsing.
  stage.Child("praise")
      .At(0, 480)
      .Sprite(engine::Str("ending/praise/", look.praise))
      .Fit(1000, 280)
      .Animator({{"in", kit::PopIn(0.5f), "idle"}, {"idle", kit::Pulse(1.4f, 1.05f)}});
  kit::ConfettiRain(stage.Child("confetti"));
  kit::RoundButton(stage.Child("Replay").Anchor(engine::anchor::kTopLeft).At(145, -385), "green", "replay");
  if (look.paysCoin) BuildCoinReward(root);
}

}  // namespace

void RegisterEndings() {
  // The builder runs later, when the template is needed, so it keeps its own copy of the row.
  for (const auto& look : kEndings)
    engine::Assets::RegisterTemplate(look.key, [look](engine::Node root) { BuildEnding(root, look); });
}
