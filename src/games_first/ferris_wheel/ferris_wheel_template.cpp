/*
 * Builds the fairground, its riders and their clips, and registers them by name for the game to
 * load. GameFerrisWheel finds the parts by object name, tag, child index and animator state, so a
 * change to one of these has to be made on both sides. Wheel, queue and finger hang from the same
 * ground node, which lets one offset from queue to basket serve both the riders' way back and the
 * finger's hint. The clips call FerrisWheelObjAnim at set times, and that starts sounds and the
 * baskets' pops.
 */
#include "games_first/ferris_wheel/ferris_wheel_template.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "games_first/ferris_wheel/ferris_wheel_obj_anim.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::Game::FerrisWheel {

using namespace engine;

namespace {

// The outro's camera pan ends at x -1.92, which is this x divided by 100, so the two have to
// change together.
constexpr Vec2 kHub{-192, 30};
constexpr Vec2 kQueue{700, -370};
// The order decides a basket's place on the wheel, its child index and the number in its wrong and
// hint states. BasketIndexOf repeats the first four names in the same order and gives 4 for the
// blue one.
const std::pair<std::string, Color> kBaskets[] = {{"basket_yellow", kit::kYellow},
                                                  {"basket_purple", kit::kPurple},
                                                  {"basket_red", kit::kRed},
                                                  {"basket_green", kit::kGreen},
                                                  {"basket_blue", kit::kBlue}};
// The names end up in the template names, and SeatedIndexOf compares them once it has cut the
// prefix off.
const std::pair<std::string, kit::Cast> kRiders[] = {{"gfn", kit::Cast::Gubblefin},
                                                     {"rilo", kit::Cast::Rilo},
                                                     {"fgubby", kit::Cast::Fgubby},
                                                     {"zubo", kit::Cast::Zubo},
                                                     {"quillem", kit::Cast::Quillem}};

// From the hub.
Vec2 BasketPlace(int index) { return Vec2::FromAngle(162 - 72 * static_cast<float>(index)) * 440; }
// Measured from the queue, where riders and finger rest. Basket 1 has the angle 90 and so the
// place (0, 440), which gives (-192 + 0 + -700, 30 + 440 + 370) = (-892, 840).
Vec2 WayToBasket(int index) { return kHub + BasketPlace(index) - kQueue; }

// The seat repeats the basket's sprite because only the seat is animated, and the game hides the
// still one while a clip runs. The seat must stay child 0 of the basket and the picture child 0 of
// the seat, since SetBaskets reaches them by index. The animator is off until CorSubBasketAnim
// needs it.
void BuildBasket(Node basket, Color color) {
  basket.Order(3).Sprite("ferris_wheel/basket").Tint(color).Touchable(280, 280);
  const Node seat = basket.Child("seat").Sprite("ferris_wheel/basket").Tint(color);
  const Node picture = seat.Child("picture").At(0, -45).Order(5).Sprite(Sprite()).Fit(160, 160);
  picture.Child("plate").Order(4).Sprite("kit/dot").Fit(205, 205);
  seat.Animator({{"drop", kit::Squash(0.6f)},
                 {"wrong", Clip(0.8f).Rotate({0, 14, -14, 9, -5, 0})},
                 {"scale", Clip(1).Scale({1, 1.4f, 1})}})
      ->SetEnabled(false);
}

// One whole turn, with all that hangs from the wheel kept upright.
Clip Ride() {
  // The pops are called at 0.6, 1.8, 3.0, 4.2 and 5.4 seconds. A call does not say which basket is
  // due: PlayBasketScaleAnim keeps its own count, whatever name stands beside the call here.
  Clip ride(7);
  ride.On("wheel").Rotate({0, 360}).On("letter").Rotate({0, -360});
  for (float time = 0.6f; const auto& [name, color] : kBaskets) {
    ride.On(name).Rotate({0, -360}).Call(time, &FerrisWheelObjAnim::PlayScaleAnim);
    time += 1.2f;
  }
  return ride;
}

void BuildWheel(Node ride) {
  ride.Child("legs").Sprite("ferris_wheel/legs");
  const Node wheel = ride.Child("wheel").Sprite("ferris_wheel/rim");
  // The hub is added first, so that it is child 0 of the wheel and the baskets are children 1 to
  // 5, as SetBaskets counts them.
  wheel.Child("hub").Child("letter").Sprite(Sprite()).Fit(240, 240);
  for (int index = 0; const auto& [name, color] : kBaskets)
    BuildBasket(wheel.Child(name).At(BasketPlace(index++)), color);
  ride.Animator(
      {{"00_wait", Clip(1).On("letter").Hide()},
       {"01_letter_pop", Clip(1.8f).Call(0, &FerrisWheelObjAnim::PlayPopupSound).On("letter").Scale({0, 2, 2, 1})},
       {"04_ferris_wheel_complete", Ride()}});
}

// CorEnterCharacter reads the state's length right after it makes the rider, so enter has to be
// the state in which a rider starts. The wrong states lead back to wait, where the rider can be
// dragged again.
void BuildRider(Node rider, kit::Cast who) {
  kit::Character(rider.Child("figure").Order(11).Scale(0.9f), who, {{"wave", kit::act::Wave()}});
  rider.Child("shadow").At(0, -200).Order(10).Sprite("kit/shadow");
  std::vector<AnimatorState> states{{"enter",
                                     Clip(1)
                                         .Call(0, &FerrisWheelObjAnim::PlayMoveSound)
                                         .With(kit::SlideIn({1200, 0}, 1))
                                         .On("figure")
                                         .With(kit::Jump(60, 0.33f).Loop()),
                                     "wait"},
                                    {"wait", kit::Still()}};
  for (int index = 0; index < std::ssize(kBaskets); ++index) {
    const Vec2 from = WayToBasket(index);
    // The rider is put back in the queue before this plays, so the clip begins at the basket's
    // offset and ends at zero. The middle height lies 220 above half the way: for basket 1 it runs
    // 840, 640, 0.
    states.push_back(
        {"wrong_" + Padded(index + 1, 2),
         Clip(1).MoveX({from.x, 0}).MoveY({from.y, from.y / 2 + 220, 0}).Rotate({0, -360}).On("shadow").Hide(),
         "wait"});
  }
  rider.Animator(std::move(states));
  rider.Touchable(300, 360).With<Rigidbody>().With<Kestrowind::Dev::TouchReciever>().With<FerrisWheelChCtrl>();
}

void BuildQueueFinger(Node finger) {
  kit::HintFinger(finger.Child("pointer"));
  std::vector<AnimatorState> states;
  for (int index = 0; index < std::ssize(kBaskets); ++index) {
    const Vec2 to = WayToBasket(index);
    // The finger rests at the queue for 0.4 seconds, reaches the basket at 1.5 and stays there
    // until the two-second loop begins again.
    states.push_back({Str("finger_hint_", index), Clip(2)
                                                      .Loop()
                                                      .Call(0.1f, &FerrisWheelObjAnim::PlayHintSound)
                                                      .MoveX({{0.4f, 0}, {1.5f, to.x}})
                                                      .MoveY({{0.4f, 0}, {1.5f, to.y}})});
  }
  finger.Animator(std::move(states));
}

void BuildFairground(Node root) {
  const Node canvas = root.With<GameFerrisWheel>().With<FerrisWheelObjAnim>().Child("GameCanvas").Canvas();
  // Must remain the first child of GameCanvas, because InitGame takes it with Child(0).
  const Node fireworks = canvas.Child("fireworks").Inactive();
  for (float phase = 0; const Vec2 place : {Vec2{-760, 330}, Vec2{740, 460}, Vec2{-1150, 500}, Vec2{850, 60}}) {
    const Node burst = fireworks.Child("burst").At(place).Sprite("ferris_wheel/firework");
    // The phase grows by 0.27 for each burst, giving 0.27, 0.54, 0.81 and 1.08, so the four do not
    // go off together.
    burst.Animate(Clip(1.3f).Loop().Scale({{0, 0}, {1.3f, 1.2f, Ease::Out}}).Alpha({1, 1, 0})).Get<Animator>()->phase =
        phase += 0.27f;
  }
  kit::ConfettiRain(fireworks.Child("confetti"));
  kit::Backdrop(canvas.Child("bgParent"), "ferris_wheel/fair")
      .Animator({{"bg_wait", kit::Still()}, {"bg_idle", Clip(30).Loop().On("airship").MoveX({0, 500, 0})}});

  // Off the canvas, so that the camera can pan to the wheel.
  const Node ground = root.Child("ground").Scale(1 / kCanvasUnitsPerWorldUnit);
  BuildWheel(ground.Child("img_ferris_wheel").At(kHub));
  // The bubble is made here as child 0 of chParent, where InitGame looks for it; the riders are
  // added behind it during play.
  const Node bubble = ground.Child("chParent").At(kQueue).Child("bubble").At(0, 240);
  bubble.Sprite("ferris_wheel/speech").Animate(kit::PopIn());
  // InitGame finds the renderer of the wanted picture by this tag.
  bubble.Child("wish").At(0, 260).Tag("Target").Sprite(Sprite()).Fit(270, 270).Animate(kit::Bob(8));
  BuildQueueFinger(ground.Child("Finger").At(kQueue));
}

}  // namespace

void RegisterFerrisWheel() {
  Assets::RegisterData<FerrisWheelData>("FerrisWheelData");
  Assets::RegisterTemplate("ferris_wheel", BuildFairground);
  for (const auto& [name, cast] : kRiders) {
    const kit::Cast who = cast;
    // Quillem has no form to drag, since SeatTheFriend puts that friend straight into the basket
    // that is left.
    if (who != kit::Cast::Quillem)
      Assets::RegisterTemplate("ferris_wheel/ch_balloon_" + name, [who](Node rider) { BuildRider(rider, who); });
    Assets::RegisterTemplate("ferris_wheel/seated_" + name, [who](Node rider) {
      // Order 2 is below the basket's 3, so the basket is drawn over the rider.
      kit::Character(rider.Order(2).Child("figure").At(0, 115).Scale(0.55f), who, {{"wave", kit::act::Wave()}});
    });
  }
}

}  // namespace TheTolvenzaCompany::Game::FerrisWheel
