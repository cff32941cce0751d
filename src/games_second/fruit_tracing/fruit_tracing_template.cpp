/*
 * Builds the scene of the fruit cutting game from nodes and registers it with its data type and
 * one tracing template per fruit. The table in FruitPlans drives the intro pictures, the falling
 * fruits, the ink colours and the tracing templates. Its position doubles as the `FruitType` and
 * the ink index, so the table and the enum must change together. BuildFruitTracing puts the parts
 * together and hands GameTracingHabit the ones it switches on, plays or destroys.
 */
#include "games_second/fruit_tracing/fruit_tracing_template.h"

#include "foundation/touch/touch_reciever.h"
#include "games_second/fruit_tracing/game_tracing_habit.h"
#include "games_second/fruit_tracing/tracing_draw_manager.h"
#include "games_second/fruit_tracing/tracing_habit_selection_obj_container.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"

using namespace engine;

namespace {

// From left to right, through `halfWaves` humps.
CuttingLine WavyLine(float y, float height, int halfWaves) {
  // 24 steps give 25 points, both ends included. For the mango, WavyLine(-130, 300, 1) starts at y
  // -130, peaks at 170 in step 12 and returns to -130. With two half waves the second hump points
  // down: the orange reaches 130 in step 6 and -130 in step 18.
  constexpr int kSteps = 24;
  CuttingLine line;
  for (int step = 0; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    line.push_back({Lerp(-470.f, 470.f, share), y + height * std::sin(share * kPi * static_cast<float>(halfWaves))});
  }
  return line;
}

// Runs from top to bottom, and `slant` moves the two ends in opposite directions. DownLine(220,
// 300, 90) goes from (310, 300) to (130, -300); the lemon's slants of -330 and 330 make two lines
// that cross at the centre.
CuttingLine DownLine(float x, float reach, float slant = 0) { return {{x + slant, reach}, {x - slant, -reach}}; }

// In the order of `FruitType`.
const std::vector<FruitPlan>& FruitPlans() {
  // Static, because the templates registered below keep references to these plans and use them
  // after registration has returned.
  static const std::vector<FruitPlan> plans = {
      {"Apple", Color::Rgb(0xffd95e), {DownLine(0, 440)}},
      {"Carrot", Color::Rgb(0xff8a2a), {DownLine(-170, 300), DownLine(190, 300)}, true},
      {"Cucumber", Color::Rgb(0x9be36b), {DownLine(-220, 300, 90), DownLine(220, 300, 90)}, true},
      {"Kiwi", Color::Rgb(0x86d13f), {{{-470, 0}, {470, 0}}}},
      {"Lemon", Color::Rgb(0xffe14a), {DownLine(0, 350, -330), DownLine(0, 350, 330)}},
      {"Mango", Color::Rgb(0xffb52e), {WavyLine(-130, 300, 1)}},
      {"Mushroom", Color::Rgb(0xd9a877), {{{-470, -50}, {470, -50}}, DownLine(0, 430)}},
      {"Orange", Color::Rgb(0xffa31f), {WavyLine(0, 130, 2)}},
      {"Pineapple",
       Color::Rgb(0xffd23a),
       {{{-380, 150}, {380, 150}}, {{-440, -20}, {-220, -260}, {0, -20}, {220, -260}, {440, -20}}}},
  };
  return plans;
}

Node BuildCook(Node cook, kit::Cast who, std::vector<AnimatorState> states = {}) {
  kit::Character(cook, who, std::move(states));
  // Hung under the head rather than the cook, so the hat follows the head's movements.
  if (who == kit::Cast::Gubblefin) cook["head"].Child("hat").At(0, 225).Sprite("fruit_tracing/props/hat").Order(50);
  return cook;
}

void BuildKitchen(Node kitchen) {
  kit::Backdrop(kitchen, "fruit_tracing/kitchen");
  BuildCook(kitchen.Child("cook").At(-800, -340).Scale(0.7f).Tag("Cook"), kit::Cast::Gubblefin);
  BuildCook(kitchen.Child("helper").At(800, -350).Scale(0.65f).Tag("Cook"), kit::Cast::Rilo);
}

// The cook says hello under an arch of bouncing fruit.
Ref<Animator> BuildFruitIntro(Node intro) {
  intro.Stretch().Order(SortingLayer::Foreground).Child("cloth").Stretch().Fill(Color::Rgb(0x9fe6d6));
  const Node show = intro.Child("show");
  kit::Rays(show.Child("rays").At(0, -200), 3400);
  show.Child("board").At(0, -520).Sprite("fruit_tracing/props/plate");
  BuildCook(show.Child("host").At(0, -200).Scale(1.45f), kit::Cast::Gubblefin, {{"hello", kit::act::Talk()}});
  Clip clip(5);
  // The fruits stand on an arch of 740 by 700, lowered by 180. The angle goes from 188 degrees for
  // the first to -8 for the ninth, so the fifth, the lemon, is at 90 degrees, at (0, 520).
  for (float turn = 0; const FruitPlan& plan : FruitPlans()) {
    show.Child(plan.name)
        .At(Vec2::FromAngle(188 - 24.5f * turn) * Vec2{740, 700} - Vec2{0, 180})
        .Sprite(plan.Picture())
        .Fit(300, 300);
    // Each fruit starts a little after the one before: the ninth pops in at 1.2 seconds and jumps
    // at 3.56, inside the 5 second clip.
    clip.On(plan.name).With(kit::PopIn(), 0.15f * turn).With(kit::Jump(60), 2.6f + 0.12f * turn);
    ++turn;
  }
  // The animator belongs to `show`, not `intro`. OnGameIntro destroys its owner's parent, which
  // removes the cloth as well, so keep this nesting.
  return show.Animator({{"intro", clip}});
}

// A slice of orange rolls up to the eye and away again.
Node BuildSliceWipe(Node wipe) {
  // Stays inactive until OnGameIntro needs it. The intro is destroyed 0.533 seconds into this 1.5
  // second wipe, behind the juice, so a change of length or keys must be matched there.
  wipe.Inactive().Stretch().Order(SortingLayer::Foreground, 200).Child("juice").Stretch().Fill(kit::kYellow);
  wipe.Child("slice").Sprite("fruit_tracing/fruits/orange_cut");
  return wipe.Animate(Clip(1.5f)
                          .On("juice")
                          .Alpha({0, 1, 1, 0})
                          .On("slice")
                          .Scale({0, 1.8f, 1.8f, 0})
                          .Rotate(Curve::Linear({0, -270})));
}

Ref<TracingHabitSelectionObjContainer> BuildFallingFruits(Node holder) {
  for (int type = 0; const FruitPlan& plan : FruitPlans()) {
    // The apple comes first, and is in mid-screen at any speed when all stop for the tutorial.
    const Node fruit = holder.Child(plan.name).At(0, -200 + 260.f * static_cast<float>(type)).Scale(0.5f).Order(0);
    // As triggers, the colliders can be touched without the fruits pushing one another off course.
    fruit.Sprite(plan.Picture()).Add<CircleCollider>(430.f)->isTrigger = true;
    // The counter goes up here, after the position above has used it, so the apple gets type 0 and
    // starts lowest.
    fruit.With<Rigidbody>().With<Kestrowind::Dev::TouchReciever>().With<TracingHabitSelectionObj>(
        static_cast<FruitType>(type++));
  }
  // Inactive so that nothing falls during the intro; OnGameIntro switches the holder on after the
  // wipe.
  const auto container = holder.Inactive().Add<TracingHabitSelectionObjContainer>();
  container->fingerPrefab = {"finger", [](Node finger) { kit::HintFinger(finger.Scale(2)); }};
  return container;
}

void BuildJuiceInk(Node ink) {
  const auto manager = ink.Add<TracingDrawManager>();
  manager->fillImage = {"ink", [](Node dot) { dot.Sprite("kit/dot").Fit(82, 82); }};
  // One material per plan, in table order, so the index passed to BuildTracingObject finds the
  // right juice. Each needs "_Color", since TracingDrawManager looks it up with at(), which throws
  // if the key is missing.
  for (const FruitPlan& plan : FruitPlans()) manager->materials.emplace_back(plan.name).colors["_Color"] = plan.juice;
}

void BuildFruitTracing(Node root) {
  // The game component comes first because the builders' results are stored in its fields.
  const auto game = root.Canvas().Add<GameTracingHabit>();
  BuildKitchen(root.Child("kitchen"));
  BuildJuiceInk(root.Child("ink"));
  game->container = BuildFallingFruits(root.Child("fruits"));
  game->fx_trace = kit::Sparkles(root.Child("fx_trace").Inactive().Order(5), {220, 220});
  game->introAnim = BuildFruitIntro(root.Child("intro"));
  game->transObj = BuildSliceWipe(root.Child("transition"));
}

}  // namespace

void RegisterFruitTracing() {
  Assets::RegisterData<TracingHabitFruitData>("TracingHabitFruitData");
  Assets::RegisterTemplate("fruit_tracing", BuildFruitTracing);
  // `index++` is evaluated when each lambda is made, so every template keeps its own number:
  // "Tracing_Apple" has ink 0 and "Tracing_Pineapple" ink 8. These names are the keys under which
  // the templates can be fetched from Assets.
  for (int index = 0; const FruitPlan& plan : FruitPlans()) {
    Assets::RegisterTemplate("Tracing_" + plan.name,
                             [&plan, ink = index++](Node root) { BuildTracingObject(root, plan, ink); });
  }
}
