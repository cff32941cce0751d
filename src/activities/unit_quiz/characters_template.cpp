/*
 * Turns one table of contestants into templates and icons. Each character gets the same moods,
 * hidden match effects and two extra animator layers, one for attacking and one for facing; only
 * the art and the reach of the attack differ. Flags from `Params` switch the states, and the clips
 * call `Cues` at set moments to tell the game how far a movement has got.
 */
#include "activities/unit_quiz/characters_template.h"

#include "activities/unit_quiz/unit_quiz_animation_event_receiver.h"
#include "activities/unit_quiz/unit_quiz_param_datas.h"
#include "kit/cast.h"
#include "kit/motions.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

namespace {

using Cues = UnitQuizAnimationEventReceiver;

// `sheet` names both the art of the body and, with "/whole" added, the icon. `reach` is how far
// the rig has moved along x when the blow lands.
struct Contestant {
  const char* name;
  const char* sheet;
  // Those who blow bubbles attack from afar; the others dash in and bump.
  float reach;
};

// The order is binding: a row's index becomes its `CharacterType`, so row 0 is GFN and row 4 is
// TURTLE. A new row needs an enum value at the same place.
constexpr Contestant kContestants[] = {{"gubblefin", "cast/gubblefin", 150},
                                       {"quillem", "cast/quillem", 620},
                                       {"anglerfish", "unit_quiz/anglerfish", 620},
                                       {"crab", "unit_quiz/crab", 620},
                                       {"turtle", "unit_quiz/turtle", 150}};
// `kHitTime` is shared by the attacker's lunge and the victim's "brace". When both start together,
// the victim turns dizzy just as the blow arrives.
constexpr float kHitTime = 0.45f, kAttackTime = 1.5f;

// The rig draws back 70 by 0.2 s, is at `reach` by 0.45 s and is home again at 1.1 s. The end is
// reported only at 1.5 s, when the arms are done too.
Clip Attack(float reach) {
  return Clip(kAttackTime)
      .On("arm_left")
      .Rotate({0, -70, 10, -40, 0})
      .On("arm_right")
      .Rotate({0, 70, -10, 40, 0})
      .On("rig")
      .MoveX({{0, 0}, {0.2f, -70}, {kHitTime, reach, Ease::In}, {1.1f, 0}})
      .With(kit::Squash(), kHitTime)
      .Call(0, &Cues::AttackAnimationStart)
      .Call(kAttackTime, &Cues::AttackAnimationEnd);
}

// Leans into the water by `lean` degrees.
Clip Stroke(float seconds, float lean) {
  // Each track ends on the value it began with, so the loop has no jump. A lean of 14 sways
  // between -14 and -20 degrees.
  return Clip(seconds)
      .Loop()
      .With(kit::act::Swim())
      .On("rig")
      .Rotate({-lean, -lean - 6, -lean})
      .On("tail")
      .Rotate({-20, 20, -20})
      .On("arm_left")
      .Rotate({20, -50, 20})
      .On("arm_right")
      .Rotate({-20, 50, -20})
      .On("wake")
      .Show();
}

Clip SeeingStars() { return Clip(2).With(kit::act::Dizzy()).On("stars").Show(); }

// A third entry names the state that follows by itself: "brace" runs its 0.45 s and goes on to
// "dizzy".
std::vector<AnimatorState> Moods() {
  return {{"idle", kit::act::Idle()},
          {"happy", kit::act::Cheer()},
          {"ready", kit::act::Swim()},
          {"swim", Stroke(0.7f, 14)},
          {"fast", Stroke(0.28f, 30).On("").With(kit::act::Face("happy", "happy")).On("streaks").Show()},
          {"brace", Clip(kHitTime).With(kit::act::Face("closed", "open")), "dizzy"},
          {"dizzy", SeeingStars().On("").With(kit::Shake()).Call(0, &Cues::DizzyOnStarAnimation)},
          {"out", SeeingStars()
                      .On("rig")
                      .Rotate({{0, 0}, {0.7f, 75, Ease::OutBounce}})
                      .MoveY({{0, 0}, {0.25f, 90}, {0.7f, -40}})
                      .Call(0.5f, &Cues::OutAnimationStart)}};
}

// An earlier flag wins over a later one.
void AddMoodChanges(Animator& animator) {
  // The "dizzy" to "dizzy" rule must stay ahead of the one to "brace". While `IsDizzy` holds it
  // wins for a character already dizzy, who would otherwise brace again and again. The last two
  // rules, with value 0, lead back to idle once the flag is cleared.
  animator.AddTransition({"", "out", Params::IsOut})
      .AddTransition({"", "happy", Params::IsSelected})
      .AddTransition({"", "happy", Params::IsSwimSuccess})
      .AddTransition({"", "sad", Params::IsSwimFinish})
      .AddTransition({"", "fast", Params::IsSwimFast})
      .AddTransition({"", "swim", Params::IsSwim})
      .AddTransition({"", "ready", Params::DoSwim})
      .AddTransition({"dizzy", "dizzy", Params::IsDizzy})
      .AddTransition({"", "brace", Params::IsDizzy})
      .AddTransition({"", "sad", Params::IsSad})
      .AddTransition({"happy", "idle", Params::IsSelected, 0})
      .AddTransition({"dizzy", "idle", Params::IsDizzy, 0});
}

// All three effects start at alpha 0 and are revealed by the clips that show them by name: "wake"
// by the strokes, "streaks" by "fast", "stars" by the dizzy and out states. Renaming a child here
// means renaming it there.
void BuildMatchEffects(Node effects) {
  effects.Child("wake").At(-330, -60).Sprite("unit_quiz/props/wake").Alpha(0).Animate(kit::Pulse(0.5f));
  effects.Child("streaks").At(-470, -20).Sprite("unit_quiz/props/streaks").Alpha(0).Animate(kit::Pulse(0.2f, 1.2f));
  const Node stars = effects.Child("stars").At(0, 250).Alpha(0);
  // Phases a third of a cycle apart keep the three stars spread along the one orbit they share.
  for (const float phase : {0.f, 0.33f, 0.67f}) {
    const Clip orbit = Clip(1).Loop().MoveX({-150, 150, -150}).MoveY(Curve::Linear({0, -35, 0, 35, 0}));
    stars.Child("star").Sprite("kit/star").Fit(90, 90).Animate(orbit).Get<Animator>()->phase = phase;
  }
}

void BuildContestant(Node root, const Contestant& who) {
  // The sheets have the tail on the right.
  kit::Character(root, who.sheet, Moods())["rig"].Scale(-1, 1);
  // Has to come after the body: `UnitQuizCharacter::Present` hides the effects by their place as
  // second child.
  BuildMatchEffects(root.Child("effects"));
  Animator& animator = *root.Get<Animator>();
  AddMoodChanges(animator);
  // In a layer of its own, so that being hit cannot cut an attack short.
  const int attack = animator.AddLayer({{"rest", kit::Still()}, {"attack", Attack(who.reach), "rest"}});
  animator.AddTransition({"", "attack", Params::DoAttack}, attack);
  // The flip is a clip of zero length in its own layer, so it takes effect at once and holds
  // through every change of mood.
  const int facing = animator.AddLayer({{"ahead", kit::Still()}, {"reverse", Clip(0).ScaleX({-1})}});
  animator.AddTransition({"", "reverse", Params::IsReverse}, facing)
      .AddTransition({"", "ahead", Params::IsReverse, 0}, facing);
}

}  // namespace

UnitQuizDataStorage Contestants() {
  UnitQuizDataStorage table;
  for (const Contestant& who : kContestants) {
    // The size before the push is the index of the row being added.
    const auto type = static_cast<CharacterType>(table._uqCharacterList.size());
    table._uqCharacterList.push_back(
        {type, {who.name, [who](Node root) { BuildContestant(root, who); }}, type == CharacterType::GFN});
  }
  return table;
}

// Same order as `Contestants`, so one index fits both lists.
std::vector<Sprite> ContestantIcons() {
  std::vector<Sprite> icons;
  for (const Contestant& who : kContestants) icons.push_back(Sprite::Named(std::string(who.sheet) + "/whole"));
  return icons;
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
