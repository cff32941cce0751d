/*
 * Builds a fruit and its cutting lines from a FruitPlan, and wires the nodes into the controllers
 * that run them. BuildTracingObject puts its controller on the root before anything else, since
 * each line looks for it among its parents. The clips are timed to the waits in the controllers'
 * routines and find their nodes by name, so a changed length or name has to be followed on both
 * sides.
 */
#include "engine/core/strings.h"
#include "engine/drawing/line_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/touch/touch_reciever.h"
#include "games_second/fruit_tracing/fruit_tracing_template.h"
#include "games_second/fruit_tracing/tracing_handle_controller.h"
#include "games_second/fruit_tracing/tracing_object_controller.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/widgets.h"

using namespace engine;

namespace {

// Reaches beyond the drawn lane: its edge is 130 wide, 65 to each side of the line, so a finger
// may stray 20 further and still be on the track.
constexpr float kTrackRadius = 85;
// No wider than the handle's grip, so that a touch on its rim is not lost at once.
constexpr float kHandleRadius = 98;

// Points at even steps along the line.
CuttingLine Paced(const CuttingLine& line, float step) {
  CuttingLine points;
  // Distance from the start of the current segment to the next point. What is left over at a
  // corner carries on: with a step of 62 and two segments of 100, points fall at 0 and 62, then at
  // 24 and 86 of the second, as 124 - 100 = 24. The step must be positive, or the loop never ends.
  float ahead = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 span = line[i] - line[i - 1];
    // A segment of no length adds nothing, so the gap between doubled points is never normalized.
    for (; ahead < span.Length(); ahead += step) points.push_back(line[i - 1] + span.Normalized() * ahead);
    ahead -= span.Length();
  }
  return points;
}

Node Stroke(Node node, const CuttingLine& line, float width, Color color) {
  const auto stroke = node.Add<LineRenderer>();
  stroke->points = line;
  stroke->width = width;
  stroke->color = color;
  return node;
}

Node BuildDottedGuide(Node guide, const CuttingLine& line) {
  Stroke(guide.Child("edge"), line, 130, kit::kOrange);
  Stroke(guide.Child("lane"), line, 112, kit::kCream);
  for (const Vec2 point : Paced(line, 62)) guide.Child("dot").At(point).Sprite("kit/dot").Fit(28, 28).Tint(kit::kInk);
  return guide;
}

// While the knife is not held, a hand shows the way again and again.
Ref<Animator> BuildTarget(Node target, const CuttingLine& line) {
  target.At(line.back()).Child("star").Sprite("kit/star").Fit(190, 190);
  kit::HintFinger(target.Child("finger").Alpha(0)).Get<Animator>()->Play("hold");
  // Offsets from the end of the line, since the finger is a child of the target. For a line from y
  // = 0 down to -300 the ys run from 300 to 30: the end itself is left out, as Paced stops short
  // of it.
  std::vector<float> xs, ys;
  for (const Vec2 point : Paced(line, 30)) {
    xs.push_back(point.x - line.back().x);
    ys.push_back(point.y - line.back().y);
  }
  const Clip slide = Clip(1.8f).MoveX({xs, Ease::Linear}).MoveY({ys, Ease::Linear}).Alpha({0, 1, 1, 1, 1, 1, 1, 0});
  return target.Animator({{"idle", Clip(4).Loop().On("star").With(kit::Pulse()).On("finger").With(slide, 2)}});
}

Ref<Animator> BuildHandle(Node handle, Vec2 start) {
  handle.At(start).Child("knife").Sprite("fruit_tracing/props/knife");
  handle.Add<CircleCollider>(kHandleRadius)->isTrigger = true;
  // Both components must share a node, as the controller fetches the TouchReciever from its own
  // object in Start.
  handle.With<Kestrowind::Dev::TouchReciever>().With<TracingHandleController>();
  return handle.Animator({{"idle", Clip(1.2f).Loop().On("knife").With(kit::Wiggle())}});
}

Node BuildCuttingLine(Node node, const CuttingLine& line, Color juice) {
  const auto controller = node.Add<TracingLineController>();
  controller->tracingObj = node->GetInParents<TracingObjectController>();
  const Node cut = Stroke(node.Child("cut").Inactive(), line, 34, kWhite);
  Stroke(cut.Child("juice"), line, 18, juice);
  kit::StarBurst(cut.Child("stars").At(line.back()));
  controller->listTracingLineImage = {BuildDottedGuide(node.Child("guide"), line), cut};

  const Node track = node.Child("track").Layer(TracingLineController::kTrackLayer);
  // One capsule per segment. Their round ends overlap at the corners, so the track has no gap
  // there.
  for (size_t i = 1; i < line.size(); ++i)
    track.Add<CapsuleCollider>(line[i - 1], line[i], kTrackRadius)->isTrigger = true;
  controller->lineCollider = track;
  controller->target = node.Child("target");
  controller->targetAnim = BuildTarget(controller->target, line);
  controller->handle = node.Child("handle");
  controller->handleAnim = BuildHandle(controller->handle, line.front());
  // The 1.2 seconds are also what CorAppear waits before it plays the tool sound.
  controller->lineAnim = node.Animator({{"Appear", Clip(1.2f)
                                                       .On("guide")
                                                       .With(kit::FadeIn(0.5f))
                                                       .On("target")
                                                       .With(kit::PopIn(), 0.4f)
                                                       .On("handle")
                                                       .With(kit::PopIn(), 0.8f)}});
  return node;
}

// The fruit trembles, falls apart and shows its name.
void BuildFruitPicture(Node picture, const FruitPlan& plan) {
  kit::Rays(picture.Child("rays").Alpha(0), 1500);
  picture.Child("whole").Sprite(plan.Picture());
  // The whole fruit fades from 0.5 to 0.55, when the pieces are already in full sight, so there is
  // no empty moment between them.
  Clip cut = Clip(5).On("whole").With(kit::Shake()).Alpha({{0.5f, 1}, {0.55f, 0}}).On("rays").With(kit::FadeIn(), 0.5f);
  for (const float side : plan.sliced ? std::vector{-1.f, 1.f, 0.f} : std::vector{-1.f, 1.f}) {
    const Node piece = picture.Child(Str("piece ", side)).Sprite(plan.Picture("_cut")).Scale(0.8f).Alpha(0);
    cut.On(piece->Name())
        .Alpha({{0.45f, 0}, {0.5f, 1}})
        .MoveX({{0.5f, 0}, {1, side * (plan.sliced ? 400 : 310), Ease::OutBack}})
        .MoveY({{0.5f, 0}, {0.75f, 170, Ease::Out}, {1.3f, 70, Ease::OutBounce}})
        .Rotate({{0.5f, 0}, {1, side * -12}})
        .With(kit::Squash(), 2.5f);
  }
  const Node label = kit::Panel(picture.Child("label").At(0, -420), 820, 220);
  label.Child("word").Text(ToLower(plan.name), {.size = 150, .color = kit::kInk});
  label.Alpha(0);
  // The name pops up at 2.2, shortly before CorClose has it spoken at 0.5 + 2 = 2.5 seconds.
  cut.On("label").With(kit::FadeIn(0.1f), 2.2f).With(kit::PopIn(), 2.2f).Call(0.5f, [](Object&) {
    for (const auto& cook : FindAllWithTag("Cook")) cook->Get<Animator>()->Play("cheer");
  });
  // Disabled, so that the clip waits until CutOpen enables the animator.
  picture.Animator({{"cut", cut}})->SetEnabled(false);
}

// One flash of the blade for a fruit that is halved, and three for one that is sliced.
void BuildCutEffect(Node effect, Color juice) {
  effect.Child("slash").Sprite("fruit_tracing/props/slash").Alpha(0);
  Clip splash(1.3f);
  for (int drop = 0; drop < 12; ++drop) {
    const Vec2 reach = Vec2::FromAngle(30.f * static_cast<float>(drop) + 10) * (drop % 2 ? 640 : 480);
    effect.Child(Str("drop ", drop)).Sprite("kit/dot").Fit(70, 70).Tint(juice).Alpha(0);
    splash.On(Str("drop ", drop))
        .MoveX({{0.5f, 0}, {1.3f, reach.x, Ease::Out}})
        .MoveY({{0.5f, 0}, {1, reach.y, Ease::Out}, {1.3f, reach.y - 70, Ease::In}})
        .Alpha({{0.45f, 0}, {0.5f, 1}, {1, 1}, {1.3f, 0}});
  }
  const Clip chop = Clip(0.5f).Alpha({0, 1, 0, 1, 0, 1, 0}).MoveX({-240, -240, 0, 0, 240, 240});
  // The effect starts in "halve". CutOpen sets the flag by the fruit's object name, while the
  // pieces go by plan.sliced, so a further sliced fruit has to be entered in both places.
  effect
      .Animator({{"halve", Clip(splash).On("slash").With(Clip(0.5f).Alpha({0, 1, 0}).ScaleY({0.2f, 1.2f}))},
                 {"slice", Clip(splash).On("slash").With(chop)}})
      ->AddTransition({"halve", "slice", "isCarrotCucumber"});
}

}  // namespace

// A plan named Apple gives "fruit_tracing/fruits/apple_cut" for the part "_cut".
std::string FruitPlan::Picture(const std::string& part) const { return "fruit_tracing/fruits/" + ToLower(name) + part; }

void BuildTracingObject(Node root, const FruitPlan& plan, int matIndex) {
  const auto controller = root.Add<TracingObjectController>();
  controller->matIndex = matIndex;
  root.Animator({{"idle", kit::Still()}, {"tracing_end", Clip(0.5f).With(kit::PopOut(0.45f))}});
  BuildFruitPicture(root.Child("picture"), plan);
  BuildCutEffect(root.Child("effect"), plan.juice);
  const Node lines = root.Child("lines");
  for (const CuttingLine& line : plan.lines) {
    const Node node = BuildCuttingLine(lines.Child("line"), line, plan.juice);
    // Checked before the push, so only the first line starts active; ChangeTracingLine enables the
    // others in this order.
    if (!controller->listTracingLines.empty()) node.Inactive();
    controller->listTracingLines.push_back(node);
  }
}
