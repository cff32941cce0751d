/*
 * Builds the theatre scene for the spot-the-difference game and registers it with its data type.
 * The builders lay out the two pictures, the slots, the hearts, the marks and the curtain opening.
 * GameSpotDiff later finds most of these by their object names, so the names are part of the
 * contract, while the marks and the hint are handed to it directly. Sounds and the friend's
 * reactions are attached to clips, which run when their objects appear.
 */
#include "games_first/spot_difference/spot_difference_template.h"

#include "engine/assets/assets.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/spot_difference/spot_diff_data.h"
#include "games_first/spot_difference/spot_diff_obj_sound.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::Game::SpotDiff {

using namespace engine;
using Kestrowind::Dev::TouchReciever;

namespace {

// The places that both sceneries leave clear.
constexpr Vec2 kDiffPlaces[] = {{-250, 30}, {240, -10}, {-170, -270}, {190, -285}};

Node BuildStagePicture(Node root, const std::string& side, float x) {
  const Node picture = root.Child(side).At(x, 30);
  // InitGame looks for "TouchPad_left" and "TouchPad_right" and gives them the scenery, so the
  // image starts empty.
  picture.Child("TouchPad_" + side).Size(840, 880).Image(Sprite()).Touchable().With<TouchReciever>();
  picture.Child("frame").Sprite("spot_difference/frame");
  return picture;
}

void BuildDiffSlots(Node group) {
  for (int index = 0; const Vec2 place : kDiffPlaces) {
    // The slots start hidden, and SetDiff activates the ones it fills. Their order matches the
    // order of the data's lists.
    const Node slot = group.Child(Str("diff_", index++)).At(place).Size(230, 230).Image(Sprite()).Inactive();
    slot.Touchable(280, 260).With<TouchReciever>().Get<Image>()->preserveAspect = true;
  }
}

void BuildHearts(Node sign) {
  for (int number = 1; number <= GameSpotDiff::HeartCnt; ++number) {
    // Centres the row of three: numbers 1, 2 and 3 stand at -170, 0 and 170.
    const Node heart = sign.Child(Str("heart_", number)).At(170.f * static_cast<float>(number - 2), 0).Size(130, 130);
    // The dim tint marks a heart still to be won; CorTouch turns it white.
    heart.Image("kit/heart").Tint({0.25f, 0.25f, 0.4f, 0.25f}).Animate(kit::Pulse(1.6f, 1.06f));
    heart.Get<Image>()->preserveAspect = true;
  }
}

// Gubblefin explains the game before the closed curtain, and counts down to its opening.
void BuildCurtainOpening(Node opening) {
  // The count begins at 5.6, the curtain opens at 5.6 + 3 * 0.8 = 8 and the clip ends at 9.
  // OnGameIntro takes its waiting time from the length of this state.
  constexpr float kCountFrom = 5.6f, kBeat = 0.8f, kOpens = kCountFrom + 3 * kBeat, kEnds = kOpens + 1;
  for (const float side : {-1.f, 1.f}) {
    opening.Child(side < 0 ? "curtain_left" : "curtain_right")
        .Child("cloth")
        .Scale(side, 1)
        .Sprite("spot_difference/curtain");
  }
  const Node host = opening.Child("host").At(0, -250);
  host.Child("spotlight").Sprite("kit/glow").Fit(1300, 1300);
  const auto body = kit::Character(host.Child("gubblefin").Scale(1.5f), kit::Cast::Gubblefin).Get<Animator>();

  Clip show(kEnds);
  show.On("curtain_left").MoveX({{kOpens, 0}, {kEnds, -1750}}).On("curtain_right").MoveX({{kOpens, 0}, {kEnds, 1750}});
  show.On("host").MoveY({{0.3f, -1200}, {0.9f, 0, Ease::OutBack}, {kOpens, 0}, {kOpens + 0.5f, -1200}});
  show.Call(0.4f, &SpotDiffObjSound::PlayGfn).Call(kOpens, &SpotDiffObjSound::PlayCurtain);
  // The talking starts at the same delay after which OnGameIntro plays the voice.
  show.Call(GameSpotDiff::IntroDelay, [body](Object&) { body->Play("talk"); });
  show.Call(kCountFrom, [body](Object&) { body->Play("wave"); });
  for (int index = 0; index < 3; ++index) {
    const std::string digit = Str(3 - index);
    const float at = kCountFrom + kBeat * static_cast<float>(index);
    opening.Child(digit).At(0, 380).Text(digit, kit::Headline(460));
    // Each digit fills one beat: the 3 grows from 5.6 to 5.85, stays until 6.25 and is gone at
    // 6.4, when the 2 begins.
    show.On(digit).Scale({{at, 0}, {at + 0.25f, 1, Ease::OutBack}, {at + kBeat - 0.15f, 1}, {at + kBeat, 0}});
    show.Call(at, &SpotDiffObjSound::PlayCountDown, index);
  }
  // The component has to sit on the object that plays the clip, whose calls go to its methods.
  opening.With<SpotDiffObjSound>().Animate(show);
}

void BuildMarks(Node marks, GameSpotDiff& game, const Ref<Animator>& friendly) {
  game.correctObj = {"found", [friendly](Node mark) {
                       // Correct places the mark at CorrectYGap below the slot's centre, and the
                       // ring undoes that: -85 + 85 = 0, so it surrounds the difference.
                       const Node ring = mark.Child("ring").At(0, -GameSpotDiff::CorrectYGap);
                       ring.Sprite("spot_difference/found");
                       ring.Animate(kit::PopIn().Call(0, [friendly](Object&) { friendly->Play("cheer"); }));
                       kit::StarBurst(ring.Child("stars"));
                     }};
  const Node wrong = marks.Child("wrong").Sprite("spot_difference/wrong").Inactive();
  // The shake and the friend's reaction belong to the mark's own clip, so Wrong only has to show
  // it.
  game.wrongObj = wrong.Animate(kit::Shake().Call(0, [friendly](Object&) { friendly->Play("oops"); }));

  const Node hint = marks.Child("hint").Inactive();
  game.hintObj = hint;
  const Node hand = kit::HintFinger(hint.Child("hand").At(-10, 50)).With<SpotDiffObjSound>();
  // CorHint plays the first sound itself when the hand appears; this loop repeats it at 3.9
  // seconds and every four seconds after that.
  hand.Get<Animator>()->AddLayer({{"call", Clip(4).Loop().Call(3.9f, &SpotDiffObjSound::PlayHintSound)}});
}

void BuildSpotDiffGame(Node root) {
  GameSpotDiff& game = *root.Canvas().Add<GameSpotDiff>();
  kit::Backdrop(root.Child("theatre"), "spot_difference/theatre");
  BuildStagePicture(root, "left", -465);
  // Only the right picture gets slots here. SetDiff copies the group into the object named "left".
  BuildDiffSlots(BuildStagePicture(root, "right", 465).Child("diffs_right"));
  BuildHearts(root.Child("hearts").At(0, 605));
  const Node friendly = kit::Character(root.Child("friend").At(0, -565).Scale(0.62f), kit::Cast::Gubblefin);
  BuildMarks(root.Child("marks"), game, friendly.Get<Animator>());
  // Lies in the foreground to cover the pictures until OnGameIntro switches it off.
  BuildCurtainOpening(root.Child("01_opening").Order(SortingLayer::Foreground));
}

}  // namespace

void RegisterSpotDifference() {
  Assets::RegisterData<SpotDiffData>("SpotDiffData");
  // The template's name and the data type's name are the keys under which the assets are
  // registered.
  Assets::RegisterTemplate("spot_difference", BuildSpotDiffGame);
}

}  // namespace TheTolvenzaCompany::Game::SpotDiff
