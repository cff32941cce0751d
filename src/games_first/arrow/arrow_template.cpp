/*
 * Builds the arrow game's scene, rig, targets and touch ring in code and registers them as
 * templates. The rig's clips drive the game's opening, as their timed calls go through
 * Arrow_AnimObjController to SetNextStep and the sound methods. The game and the targets find many
 * parts by child index, so the order in which children are added here is part of the contract.
 */
#include "games_first/arrow/arrow_template.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/arrow/arrow_anim_obj_controller.h"
#include "games_first/arrow/arrow_spawner.h"
#include "games_first/arrow/arrow_target_controller.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::Game::Arrow {

using namespace engine;

namespace {

using Events = Arrow_AnimObjController;
using TargetType = Arrow_TargetController::TargetType;

constexpr Vec2 kArcherPlace{-520, -490};

void RegisterTarget(const std::string& name, TargetType type, float height) {
  Assets::RegisterTemplate("arrow/" + name, [=](Node target) {
    // The body comes first and the picture first within it, because Awake of the target controller
    // looks them up by index.
    const Node body = target.At(0, height).Child("body").Order(2).Sprite("arrow/target").Animate(kit::Bob(12, 1.2f));
    body.Child("picture").Sprite(Sprite()).Fit(185, 185);
    // Places the wings at x = -125 and x = 125 and mirrors the left one by its negative scale; the
    // sway sits on the inner node, so it is mirrored too.
    for (const float side : {-1, 1})
      body.Child("wing")
          .At(side * 125, 20)
          .Scale(side, 1)
          .Order(1)
          .Child("feathers")
          .Sprite("arrow/wing")
          .Animate(kit::Sway(20, 0.4f));
    kit::StarBurst(target.Child("stars").Order(3).Inactive());
    // Added last on purpose, as ShowGlow switches the last child.
    target.Child("glow").Inactive().Sprite("kit/glow").Fit(680, 680).Tint(kit::kYellow).Animate(kit::Pulse());
    const std::string key = "arrow/" + name;
    // HitTarget plays these states by name, so the "_correct" and "_wrong" endings must match
    // there. The correct clip lasts 0.5 s, the same as the delay before the target is destroyed.
    target.Animator({{"fly", kit::Still()},
                     {key + "_correct", Clip(0.5f).On("body").Scale({1, 1.5f, 1.3f, 0}).On("stars").SetActive(0, true)},
                     {key + "_wrong", Clip(0.6f).With(kit::Shake()).Alpha({1, 0.5f})}});
    target.Touchable(340, 290).With<Kestrowind::Dev::TouchReciever>().With<Arrow_TargetController>(type);
  });
}

void BuildArcher(Node archer) {
  // The shoot point must be the archer's first child, from which CorShootArrow starts the arrow.
  archer.At(kArcherPlace).Inactive().Order(4).Child("shoot_point").At(190, 20);
  kit::Character(archer.Child("figure").Scale(0.85f), kit::Cast::Rilo);
  archer.Child("bow").At(130, -30).Rotate(25).Sprite("arrow/bow");
  // The shot falls back to "ready" after 0.4 s; the game releases the arrow 0.17 s into it.
  archer.Animator({{"ready", Clip(2).Loop().On("bow").With(kit::Sway(5, 2))},
                   {"rilo_shoot_bow",
                    Clip(0.4f).On("bow").ScaleX({1, 1.5f, 0.8f, 1}).On("figure").Rotate({0, 9, -4, 0}), "ready"}});
}

void BuildCountdown(Node countdown) {
  Clip clip(3.6f);
  countdown.Inactive().At(0, 80);
  // Labels start at 0, 0.9, 1.8 and 2.7 s, and each has shrunk to nothing as the next begins. The
  // last ends at 3.6 s, the length of the clip, so another label needs a longer clip.
  for (float time = 0; const std::string label : {"3", "2", "1", "Go!"}) {
    countdown.Child(label).Size(1200, 800).Text(label, kit::Headline(520, kit::kOrange));
    clip.On(label).Scale({{time, 0}, {time + 0.25f, 1, Ease::OutBack}, {time + 0.75f, 1}, {time + 0.9f, 0}});
    clip.Call(time, label == "Go!" ? &Events::PlaySound_Countdown_Out : &Events::PlaySound_Countdown);
    time += 0.9f;
  }
  // Comes just before the clip's end and starts play, which destroys this countdown.
  countdown.Animate(clip.Call(3.55f, &Events::SetNextStep));
}

// InitGame takes the children by position: mascot, archer, board, tutorial, countdown, score. A
// new one may only be added after them.
void BuildRig(Node rig) {
  // The call at 1.9 s moves the game from the opening to the tutorial; without it the game would
  // stay in its first step.
  const Clip opening = Clip(2)
                           .With(kit::act::Wave())
                           .With(kit::SlideIn({-1800, 0}, 0.8f))
                           .Call(0.1f, &Events::PlaySound_Out)
                           .Call(1.9f, &Events::SetNextStep);
  kit::Character(rig.With<Events>().Child("mascot").At(kArcherPlace + Vec2{0, 120}).Scale(1.3f), kit::Cast::Rilo,
                 {{"opening", opening, "wave"}, {"ending_anim", kit::act::Cheer()}});
  BuildArcher(rig.Child("archer"));
  rig.Child("board")
      .At(330, -490)
      .Inactive()
      .Sprite("arrow/easel")
      .Animate(kit::PopIn())
      .Child("letter")
      .Sprite(Sprite())
      .Fit(220, 220);

  const Node tutorial = rig.Child("tutorial").Inactive().Animate(kit::PopIn());
  kit::Rays(tutorial.Child("behind").Child("rays"), 1800);
  tutorial["behind"].Child("target").Sprite("arrow/target").Fit(900, 900);
  // Must stay the second child after "behind", since CorTutorial puts the letter's picture into
  // child 1.
  tutorial.Child("letter").Image(Sprite()).Fit(500, 500).Animate(kit::Pulse());
  kit::HintFinger(tutorial.Child("finger").At(200, -230));
  BuildCountdown(rig.Child("countdown"));

  const Node score = kit::Panel(rig.Child("score").At(220, 130).Inactive().Animate(kit::PopIn()), 900, 560);
  // OnGameOutro replaces this 0 with the number of hits before the panel is shown.
  score.Child("hits").At(190, 0).Size(440, 440).Text("0", {.size = 320});
  score.Child("star").At(-210, 0).Sprite("kit/star").Fit(330, 330).Animate(kit::Sway(8, 1));
  kit::ConfettiBurst(score.Child("confetti"));
}

void BuildRange(Node root) {
  // The arrow's template is set on the component itself and does not come from the lesson's data.
  root.Canvas().Add<GameShootArrow>()->arrowPrefab = {
      "arrow", [](Node arrow) { arrow.Order(5).Sprite("arrow/dart").With<Arrow_ArrowController>(); }};
  kit::Backdrop(root.Child("range"), "arrow/range");
  // The game finds the spawner by this name, and targets become its siblings under "targets". They
  // fly from x = 1950 to -2000, so at 500 units a second one would take 7.9 s.
  root.Child("targets").Child("TargetSpawner").At(1950, 0).Add<Arrow_Spawner>()->spawnGap = 1.3f;
}

}  // namespace

void RegisterArrow() {
  Assets::RegisterData<ArrowData>("ArrowData");
  Assets::RegisterTemplate("arrow", BuildRange);
  Assets::RegisterTemplate("arrow/rig", BuildRig);
  // The ring fades within the half second after which the game destroys it.
  Assets::RegisterTemplate("arrow/touch", [](Node ring) {
    ring.Order(6).Sprite("kit/ring").Fit(260, 260).Animate(Clip(0.5f).Scale({0.3f, 1.2f}).Alpha({1, 0}));
  });
  // The heights are the three lanes; the spawner leaves them as they are.
  RegisterTarget("target_low", TargetType::LOW, -130);
  RegisterTarget("target_normal", TargetType::NORMAL, 150);
  RegisterTarget("target_high", TargetType::HIGH, 400);
}

}  // namespace TheTolvenzaCompany::Game::Arrow
