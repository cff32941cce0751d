/*
 * Builds the node trees of the counting game: the street with its sign, the bus and the queue.
 * Every character is built twice, as a rider and as a waiting passenger, and the controllers
 * receive both lists in the same order. Several controllers find nodes by child position and clips
 * by name, so the order and names used here are part of their contract.
 */
#include "games_second/counting_bus/counting_template.h"

#include "engine/physics/collider.h"
#include "games_second/counting_bus/counting_bus_controller.h"
#include "games_second/counting_bus/counting_data.h"
#include "games_second/counting_bus/counting_outside_group_controller.h"
#include "games_second/counting_bus/game_counting.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"

using namespace engine;

namespace {

using PassengerType = Counting_PassengerController::PassengerType;
using enum kit::Cast;

// The position in this table is the character index. The names must differ because clips are named
// after them, while the twins reuse the cast member of their original.
constexpr std::pair<const char*, kit::Cast> kPassengers[] = {
    {"mom", Mom},   {"dad", Dad},           {"fgubby", Fgubby},   {"gubblefin", Gubblefin}, {"rilo", Rilo},
    {"zubo", Zubo}, {"wimbreck", Wimbreck}, {"quillem", Quillem}, {"rilo_twin", Rilo},      {"zubo_twin", Zubo}};
// The first four characters start on the bus and the other six in the queue.
constexpr int kRidersAtFirst = 4;
// Distance between neighbouring stops; the bus starts one such distance left of the centre.
constexpr float kStopGap = 2962;

Node BuildPassenger(Node parent, int character, PassengerType type) {
  const auto [id, who] = kPassengers[character];
  const std::string name = id;
  const bool rides = type == PassengerType::inside;
  // Wimbreck sits by the curl of his tail.
  const Vec2 lift{0, rides && who == Wimbreck ? 150.f : 0.f};
  // The node goes down by the lift while the collider and the body go up by it, so Wimbreck's
  // picture stays level with the seat and his origin lies 150 lower.
  const Node passenger = parent.Child(name).At(-lift).With<Kestrowind::Dev::TouchReciever>().With<Counting_ObjSound>();
  passenger.With<Counting_PassengerController>(type, character);
  passenger.Add<BoxCollider>(Vec2{rides ? 230.f : 152.f, 260}, lift)->isTrigger = true;
  // Waiting passengers get the rigidbody, as they are the ones whose contact with the bus matters.
  if (!rides) passenger.With<Rigidbody>();

  Clip jump = Clip(0.6f).With(kit::Jump(rides ? 40 : 130)).With(kit::act::Face("happy", "happy"));
  // The boarding sound hangs on the rider's jump, which AssignSit plays. The jump of a waiting
  // passenger stays silent.
  if (rides) jump.Call(0.05f, &Counting_ObjSound::SoundIn);
  kit::Character(passenger.Child("body").At(lift).Scale(0.5f), who,
                 {{name + "_idle", kit::act::Idle()},
                  {name + "_drag", kit::act::Swim()},
                  {name + "_jump", jump, name + "_idle"},
                  {name + "_ending", kit::act::Cheer()}});
  return passenger;
}

// Makes one of four bus clips: a running bus bobs by 10 instead of 2 and turns its wheels, and a
// lit one also pulses its lights.
Clip BusClip(bool running, bool lit) {
  Clip clip = Clip(0.4f).Loop();
  clip.On("coach").MoveY({0, running ? 10.f : 2.f, 0});
  if (lit) clip.On("lights").Alpha({1, 0.5f, 1});
  if (running) {
    for (const char* wheel : {"wheel_back", "wheel_front"}) clip.On(wheel).With(kit::Spin(0.4f));
  }
  return clip;
}

void BuildBus(Node root) {
  // NoteContact recognises the bus by this tag.
  const auto bus = root.At(-kStopGap, 0).Tag("Target").Add<Counting_BusController>();
  root.Add<BoxCollider>(Vec2{1480, 620}, Vec2{-60, 200})->isTrigger = true;
  kit::Sheet(root.Child("body"), "counting_bus/coach");
  // Has to remain the second child, after the body, because ShowTipMarker fetches it by position.
  kit::HintFinger(root.Child("tip").Inactive());
  const Node seats = root.Child("seats");
  for (int i = 0; i < std::ssize(kPassengers); ++i) {
    // Two rows of five: seat 7 stands in column 2 of the lower row, at x = -640 + 500 = -140 and y
    // = 85.
    const Node seat = seats.Child("seat").At(-640 + 250 * static_cast<float>(i % 5), i < 5 ? 375 : 85);
    // Riders who are not aboard yet hang from the common parent, because even an inactive child
    // would make their seat count as taken.
    const Node rider = BuildPassenger(i < kRidersAtFirst ? seat : seats, i, PassengerType::inside);
    if (i >= kRidersAtFirst) rider.Inactive();
    bus->passengerPos.push_back(seat);
    bus->insidePassengers.push_back(rider);
  }
  bus->countText = root.Child("count").At(-140, -150).Text("", kit::Light(150)).Get<Text>();
  const std::string name = "counting_bus/bus";
  // These names are the template's name plus a suffix, as the controller's PlayAnim puts them
  // together.
  root.Animator({{name + "_idle", BusClip(false, false)},
                 {name + "_light_on", BusClip(false, true)},
                 {name + "_run", BusClip(true, false)},
                 {name + "_run_light_on", BusClip(true, true)}});
}

void BuildQueue(Node root) {
  const auto group = root.Order(5).Add<Counting_OutsideGroupController>();
  // Added first, since HidePassenger takes child 0 as the place for hidden passengers.
  const Node parked = root.Child("parked");
  const Node slots = root.Child("slots").At(0, -500);
  for (int i = 0; i < std::ssize(kPassengers); ++i) {
    // Two staggered rows, so that ten waiting passengers still fit a 4:3 screen without hiding one another.
    group->passengerPos.push_back(slots.Child("slot").At(-720 + 160 * static_cast<float>(i), i % 2 ? -75 : 60));
    // Waiting characters fill the slots from the front: character 4 takes slot 0 and character 9
    // slot 5, which leaves slots 6 to 9 free. The copies of the four riders are parked and hidden.
    const bool waits = i >= kRidersAtFirst;
    const Node passenger =
        BuildPassenger(waits ? Node(group->passengerPos[i - kRidersAtFirst]) : parked, i, PassengerType::outside);
    if (!waits) passenger.Inactive();
    // Parked passengers are listed too, so that the list position equals the character index.
    group->outsidePassengers.push_back(passenger.Get<Counting_PassengerController>());
  }
  group->tutorial = root.Child("tutorial").At(-720, -450).Inactive();
  kit::HintFinger(Node(group->tutorial).Child("finger"));
  // The finger rests for 0.6 seconds, moves up and to the right until 1.5, and the loop starts
  // again after 2, showing the drag from queue to bus.
  Node(group->tutorial).Animate(Clip(2).Loop().MoveX({{0.6f, 0}, {1.5f, 500}}).MoveY({{0.6f, 0}, {1.5f, 590}}));
}

void BuildSign(Node sign) {
  constexpr float kRaised = 700;
  sign.Order(3).Sprite("counting_bus/sign").Child("number").Text("10", kit::Light(210));
  // The sign waits 700 above its place. SignDown leads on to SignIdle and SignUp to SignUpIdle, so
  // each movement ends in a resting clip that holds the position reached.
  sign.Animator({{GameCounting::SignUpIdle, Clip().Loop().MoveY({kRaised})},
                 {GameCounting::SignDown, kit::SlideIn({0, kRaised}), GameCounting::SignIdle},
                 {GameCounting::SignIdle, kit::Sway(2)},
                 {GameCounting::SignBlink, kit::Pulse(0.4f, 1.2f)},
                 {GameCounting::SignUp, Clip(0.5f).MoveY({0, kRaised}), GameCounting::SignUpIdle}});
}

void BuildCountingGame(Node root) {
  // The bus with its stop and the sign beside it need this much room; a 4:3 screen shows them smaller.
  kit::WidenView(root.Canvas().With<GameCounting>(), 11.2f);
  kit::Backdrop(root.Child("sky"), "counting_bus/sky");
  const Node street = root.Child("Backgrounds");
  // Lays six pieces of street, from -2962 to 11848. The one at -1 lies where the bus starts.
  for (float stop = -1; stop <= 4; ++stop)
    kit::Sheet(street.Child("stop").At(stop * kStopGap, 0), "counting_bus/street");
  BuildSign(root.Child("img_sign_number").At(880, 480));
}

}  // namespace

// Makes the data type and the three templates known by name; it has to run before any of these
// names is looked up.
void RegisterCountingBus() {
  Assets::RegisterData<CountingData>("CountingData");
  Assets::RegisterTemplate("counting_bus", BuildCountingGame);
  Assets::RegisterTemplate("counting_bus/bus", BuildBus);
  Assets::RegisterTemplate("counting_bus/queue", BuildQueue);
}
