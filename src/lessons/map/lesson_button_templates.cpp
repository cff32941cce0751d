/*
 * Builds the lesson buttons from nodes, sprites and clips in code. BuildLessonButton picks the
 * kind; the kind's builder makes a "look" with a "body", hangs the pieces below it, stores
 * references to them in the button component and gives the look an animator. Clips find pieces by
 * node name, so a name passed to On must match one passed to Child or Piece. Many pieces start at
 * alpha 0 and are seen only in states whose clip shows them. The state tables are shared between
 * buttons and so must not depend on a lesson.
 */
#include "lessons/map/lesson_button_templates.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/map/anim_names.h"
#include "lessons/map/lesson_button.h"
#include "lessons/map/lesson_button_tent.h"
#include "lessons/map/map_layout.h"
#include "lessons/map/star_gauge_button.h"
#include "lessons/map/unit_quiz_button.h"
#include "lessons/progress/path_progress.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::PathProgress;

namespace {

// Lesson 21 is still a barrel and 22 a tent, unless it is a unit quiz, which is tested first.
constexpr int kFirstTentLesson = 22;
// From a button's middle down to the sand it stands on.
constexpr float kGroundY = -140;
// The flag and the balloon start at this height, the lid 4 above it, and the number at half of it,
// 132.
constexpr float kBarrelHeight = 264;

// A lesson that has been reached shows its flag and its stars.
engine::Clip Flagged(engine::Clip clip) {
  // Flag and gauge are built at alpha 0, so a state that leaves this out, such as the empty idle
  // clip, plays without them. The cloth waves in a loop of its own, whatever the length of the
  // clip passed in.
  return clip.On("flag").Show().On("gauge").Show().On("cloth").With(
      engine::Clip(0.8f).Loop().ScaleX({1, 0.86f, 1}).Rotate({-4, 4, -4}));
}

// Waiting to be tapped: the body swells by 4% in width and 7% in height every 1.6 s, while the
// cloth waves twice.
engine::Clip Beckon() {
  return Flagged(engine::Clip(1.6f).Loop().On("body").ScaleX({1, 1.04f, 1}).ScaleY({1, 1.07f, 1}));
}

// The body flattens on the ground, stretches at the top, flattens again on landing and ends at
// scale 1 and height 0, so the next state can take over without a jump.
engine::Clip Hop(float seconds, float height) {
  return engine::Clip(seconds)
      .On("body")
      .MoveY({0, 0, height, 0, 0})
      .ScaleX({1, 1.1f, 0.94f, 1.06f, 1})
      .ScaleY({1, 0.88f, 1.08f, 0.93f, 1});
}

engine::Clip Squash() {
  return engine::Clip(0.5f).On("body").ScaleX({1, 1.14f, 0.96f, 1}).ScaleY({1, 0.86f, 1.06f, 1});
}

// The flag grows from 0.6 s to 1.1 s and the gauge from 0.8 s to 1.3 s, so both are full size
// before the clip ends at 1.5 s and the flagged idle follows.
engine::Clip RaiseFlag() {
  return Flagged(engine::Clip(1.5f).With(Hop(0.8f, 110)).Call(0.1f, &AnimSound::PlayUpSound))
      .On("flag")
      .Scale({{0.6f, 0}, {1.1f, 1, engine::Ease::OutBack}})
      .On("gauge")
      .Scale({{0.8f, 0}, {1.3f, 1, engine::Ease::OutBack}});
}

// Leaves out Flagged, so the medal and the full gauge take the place of the flag and the running
// gauge.
engine::Clip Finished() { return engine::Clip().On("medal").Show().On("gauge_full").Show(); }

// The flag has shrunk away by 0.4 s, before the medal starts to grow at 0.5 s. Finished does not
// show the flag, so it needs a Show of its own here. The end matches the still Finished clip.
engine::Clip LowerFlag() {
  return engine::Clip(1.2f)
      .With(Finished())
      .With(Hop(0.8f, 60))
      .On("flag")
      .Show()
      .Scale({{0, 1}, {0.4f, 0}})
      .On("medal")
      .Scale({{0.5f, 0}, {1, 1, engine::Ease::OutBack}});
}

// Names no target with On, so it moves whatever the caller has chosen: the barrel's balloon
// through that balloon's own animator, the tent's through On("balloon").
engine::Clip BalloonRises() {
  return engine::Clip(5)
      .Show()
      .Scale({{0, 0}, {0.5f, 1, engine::Ease::OutBack}})
      .With(engine::Clip(2.4f).Loop().Rotate({-4, 4, -4}));
}

// Gone by 0.4 s, though the clip lasts 0.667 s, the time LessonButton waits before it switches the
// balloon off.
engine::Clip BalloonSinks() { return engine::Clip(0.667f).Show().Scale({{0, 1}, {0.1f, 1.1f}, {0.4f, 0}}); }

// The last star shown stays the current target of the returned clip, and StarArrives builds on
// that.
engine::Clip StarsAtRest(int count, float seconds = 1) {
  engine::Clip clip(seconds);
  for (int star = 1; star <= count; ++star) clip.On(engine::Str("star_", star)).Show();
  return clip;
}

// The newest star swells above the lesson, and drops into its place.
engine::Clip StarArrives(int count) {
  // The tracks below go to the last star only: with a count of 3, star_1 and star_2 just show
  // while star_3 flies. A count of 0 would leave them without a star to move, so GaugeStates
  // starts at 1.
  return StarsAtRest(count, 0.8f)
      .MoveY({{0, 240}, {0.3f, 400, engine::Ease::Out}, {0.65f, 0, engine::Ease::In}})
      .Scale({{0, 0}, {0.3f, 4, engine::Ease::OutBack}, {0.65f, 1}, {0.72f, 1.4f}, {0.8f, 1}})
      .Rotate({{0, 0}, {0.65f, -360}});
}

// Two states for each star: for 2 stars, "ani_star_02" lets the second arrive and
// "ani_star_02_idle" shows both at rest. An arrival ends in the same picture as its idle state.
std::vector<engine::AnimatorState> GaugeStates() {
  std::vector<engine::AnimatorState> states{{AnimNames::StarDefault, engine::Clip()}};
  for (int star = 1; star <= PathProgress::StarsPerLesson; ++star) {
    states.push_back({engine::Str(AnimNames::StarAni, star), StarArrives(star)});
    states.push_back({engine::Str(AnimNames::StarAni, star, "_idle"), StarsAtRest(star)});
  }
  return states;
}

// The clips of the 56 buttons are made once, and shared.
engine::Ref<engine::Animator> BuildStarGauge(engine::Node look) {
  constexpr float kStarSpacing = 58;
  const auto gauge = look.Child("gauge").At(0, -56).Sprite("map/buttons/gauge").Alpha(0);
  // Beside the gauge and not below it, because the look's animator shows it through Finished,
  // while the gauge's own animator handles the stars.
  look.Child("gauge_full").At(0, -56).Sprite("map/buttons/gauge_full").Alpha(0);
  for (int star = 1; star <= PathProgress::StarsPerLesson; ++star) {
    gauge.Child(engine::Str("star_", star))
        .At(kStarSpacing * static_cast<float>(star - 3), 0)
        .Sprite("kit/star")
        .Fit(60, 60)
        .Alpha(0);
  }
  static const engine::SharedStates states = engine::Share(GaugeStates());
  return gauge.Animator(states);
}

// Stands on the sand and carries the animation. Its child "body" is what hops and squashes.
engine::Node BuildLook(engine::Node button, std::string name) {
  // AnimSound sits on the look, beside the animator, because RaiseFlag calls its PlayUpSound from
  // the clip.
  const auto look = button.Child(std::move(name)).At(0, kGroundY).With<AnimSound>();
  // Outside "body", so the shadow stays on the sand while the body hops.
  look.Child("shadow").Sprite("kit/shadow").Scale(1.1f, 0.9f);
  look.Child("body");
  return look;
}

void BuildFlag(engine::Node body, float y) {
  const auto flag = body.Child("flag").At(0, y).Sprite("map/buttons/pole").Alpha(0);
  flag.Child("cloth").At(0, 122).Sprite("map/buttons/flag");
}

// The picture has to stay the first child, since LessonButton::BalloonPicture fetches it by index.
// It starts with an empty sprite.
engine::Node BuildBalloon(engine::Node body, float y) {
  const auto balloon = body.Child("balloon").At(0, y).Sprite("map/buttons/balloon");
  balloon.Child("picture").At(0, 208).Sprite(engine::Sprite()).Fit(156, 156);
  return balloon;
}

engine::Node BuildNumber(engine::Node body, int lessonId, engine::Vec2 place, float scale) {
  const auto number = body.Child("number").At(place).Scale(scale);
  number.Child("plate_shadow").Sprite("map/buttons/plate_shadow");
  number.Child("plate").Sprite("map/buttons/plate");
  // Two digits need a smaller size to fit the plate: 9 is drawn at 104, 10 at 88.
  number.Child("digits").At(0, 2).Text(engine::Str(lessonId), {.size = lessonId < 10 ? 104.f : 88.f});
  return number;
}

// The name serves twice, as the node that clips look for and as the sprite's file: "lid" loads
// "map/buttons/lid".
engine::Ref<engine::SpriteRenderer> Piece(engine::Node parent, const std::string& name, float y = 0) {
  return parent.Child(name).At(0, y).Sprite("map/buttons/" + name).Get<engine::SpriteRenderer>();
}

// A third entry names the state that follows when the clip is over.
std::vector<engine::AnimatorState> BarrelStates() {
  // Repeats the last keys of the BarrelBalloon lid tracks, so the lid stays put when that state
  // passes into BarrelOpen.
  const auto lidOpen = engine::Clip().On("lid").MoveX({-168}).MoveY({-120}).Rotate({78});
  return {
      {AnimNames::BarrelIdle, engine::Clip()},
      {AnimNames::Jump, Hop(0.6f, 44), AnimNames::BarrelIdle},
      {AnimNames::BarrelUp, RaiseFlag(), AnimNames::BarrelFlagIdle},
      {AnimNames::BarrelFlagIdle, Beckon()},
      {AnimNames::BarrelScale, Flagged(Squash()), AnimNames::BarrelFlagIdle},
      {AnimNames::BarrelBalloon, Squash().On("lid").MoveX({0, -130, -168}).MoveY({0, 90, -120}).Rotate({0, 40, 78}),
       AnimNames::BarrelOpen},
      {AnimNames::BarrelOpen, lidOpen},
      {AnimNames::BarrelClose, engine::Clip(0.8f).With(Squash(), 0.3f), AnimNames::BarrelIdle},
      {AnimNames::BarrelDown, LowerFlag()},
      {AnimNames::BarrelFinish, Finished()},
  };
}

engine::Ref<StarGaugeButton> BuildBarrel(engine::Node button, int lessonId) {
  const auto look = BuildLook(button, "look");
  const auto body = look["body"];
  const auto barrel = button.Add<LessonButton>();
  BuildFlag(body, kBarrelHeight);
  const auto balloon = BuildBalloon(body, kBarrelHeight).Inactive();
  barrel->balloonObj = balloon;
  static const engine::SharedStates balloonStates =
      engine::Share({{"ani_content_balloon_in", BalloonRises()}, {AnimNames::BalloonOut, BalloonSinks()}});
  barrel->balloonAnim = balloon.Animator(balloonStates);
  Piece(body, "barrel");
  // The order counts: LessonButton hides and shows icons[1] as the lid.
  barrel->icons = {Piece(body, "barrel_locked"), Piece(body, "lid", kBarrelHeight + 4)};
  const auto number = BuildNumber(body, lessonId, {0, kBarrelHeight / 2}, 1);
  barrel->numberBg = number["plate"].Get<engine::SpriteRenderer>();
  barrel->numberShadow = number["plate_shadow"].Get<engine::SpriteRenderer>();
  body.Child("medal").At(112, 240).Sprite("map/buttons/medal").Alpha(0);
  barrel->starAnim = BuildStarGauge(look);
  static const engine::SharedStates states = engine::Share(BarrelStates());
  barrel->barrelAnim = look.Animator(states);
  return barrel;
}

// Unlike the barrel, the tent moves its balloon with the same animator as its body, so the balloon
// states belong to this table. After TentBalloonOut the empty idle clip leaves the balloon at
// alpha 0.
std::vector<engine::AnimatorState> TentStates() {
  constexpr auto kIdle = "ani_tent_idle";
  return {
      {kIdle, engine::Clip()},
      {AnimNames::Jump, Hop(0.6f, 44), kIdle},
      {AnimNames::TentUp, RaiseFlag(), AnimNames::TentFlagIdle},
      {AnimNames::TentFlagIdle, Beckon()},
      {AnimNames::TentScale, Flagged(Squash()), AnimNames::TentFlagIdle},
      {AnimNames::TentBalloonPop, engine::Clip(5).With(Squash()).On("balloon").With(BalloonRises())},
      {AnimNames::TentBalloonOut, engine::Clip(0.667f).On("balloon").With(BalloonSinks()), kIdle},
      {AnimNames::TentDown, LowerFlag()},
      {AnimNames::TentFinish, Finished()},
  };
}

engine::Ref<StarGaugeButton> BuildTent(engine::Node button, int lessonId) {
  constexpr float kTentHeight = 300;
  const auto look = BuildLook(button, "look");
  const auto body = look["body"];
  const auto tent = button.Add<LessonButtonTent>();
  BuildFlag(body, kTentHeight - 20);
  // Kept active but transparent, as the tent's clips show and hide it; the barrel's balloon is
  // switched off as an object instead.
  tent->balloonIcon = BuildBalloon(body, kTentHeight).Alpha(0)["picture"].Get<engine::SpriteRenderer>();
  tent->icons = {Piece(body, "tent_locked"), Piece(body, "tent")};
  tent->curtain = &Piece(body, "curtain_shut")->Owner();
  tent->curtainSr = Piece(body, "curtain_open");
  BuildNumber(body, lessonId, {0, 180}, 0.86f);
  body.Child("medal").At(122, 190).Sprite("map/buttons/medal").Alpha(0);
  tent->starAnim = BuildStarGauge(look);
  static const engine::SharedStates states = engine::Share(TentStates());
  tent->anim = look.Animator(states);
  return tent;
}

// The open chest as a still pose, shared by the opening and the finished loop so that both show
// the same pieces.
engine::Clip BoxOpen() { return engine::Clip().On("chest_lid").Hide().On("treasure").Show().On("prize").Show(); }

std::vector<engine::AnimatorState> BoxStates() {
  // The star swells to twice its size by 0.5 s, holds until 1.4 s and is back to normal at 2 s,
  // when the clip ends.
  const auto starAppears = Flagged(engine::Clip(2).With(Hop(0.8f, 80)))
                               .On("prize")
                               .Show()
                               .Scale({{0, 0}, {0.5f, 2, engine::Ease::OutBack}, {1.4f, 2}, {2, 1}})
                               .Rotate({{0, 0}, {0.8f, -360}});
  const auto opens = engine::Clip(1.2f)
                         .With(BoxOpen())
                         .With(Squash())
                         .On("treasure")
                         .ScaleY({{0, 0.3f}, {0.5f, 1, engine::Ease::OutBack}});
  return {
      {AnimNames::TreasureBoxIdle, Beckon()},
      {AnimNames::TreasureBoxUp, RaiseFlag(), AnimNames::TreasureBoxIdle},
      {AnimNames::TreasureBoxStar, starAppears},
      {AnimNames::TreasureBoxDown, opens},
      {AnimNames::TreasureBoxFinished, engine::Clip(2).Loop().With(BoxOpen()).On("prize").MoveY({0, 20, 0})},
  };
}

engine::Node BuildBox(engine::Node button, std::string name, int lessonId) {
  constexpr float kRimY = 146;
  const auto look = BuildLook(button, std::move(name));
  const auto body = look["body"];
  BuildFlag(body, 240);
  body.Child("treasure").At(0, kRimY).Sprite("map/buttons/chest_open").Alpha(0);
  Piece(body, "chest_lid", kRimY);
  Piece(body, "chest");
  BuildNumber(body, lessonId, {0, 16}, 0.76f);
  // Hangs on the look, not the body, so the chest's hops and squashes do not carry it along.
  look.Child("prize").At(0, 370).Sprite("kit/star").Fit(130, 130).Alpha(0);
  return look;
}

// Two full boxes stand in the same place: a still one, and a flagged one that starts inactive and
// alone has an animator. The component is added last, once both exist.
engine::Ref<MainButton> BuildTreasureBox(engine::Node button, int lessonId) {
  BuildBox(button, "idleBox", lessonId);
  static const engine::SharedStates states = engine::Share(BoxStates());
  BuildBox(button, "flagBox", lessonId).Inactive().Animator(states);
  return button.Add<UnitQuizButton>();
}

}  // namespace

engine::Ref<MainButton> BuildLessonButton(engine::Node path, int lessonId,
                                          const std::shared_ptr<LessonBalloonData>& balloons) {
  // The engine::Button goes on before the lesson component, because MainButton::Awake fetches it
  // to listen for clicks.
  const auto button =
      path.Child(engine::Str(lessonId)).At(MapLayout::PlaceOf(lessonId)).Size(330, 360).With<engine::Button>();
  // Quizzes return before balloonData is set, as LessonBalloonData holds no picture for them.
  if (PathProgress::IsUnitQuiz(lessonId)) return BuildTreasureBox(button, lessonId);
  const auto lesson = lessonId < kFirstTentLesson ? BuildBarrel(button, lessonId) : BuildTent(button, lessonId);
  lesson->balloonData = balloons;
  return lesson;
}

}  // namespace TheTolvenzaCompany::English::UI
