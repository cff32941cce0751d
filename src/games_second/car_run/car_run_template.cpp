/*
 * Builds the car game's scene and supplies the templates for its car, targets, popups, scenery and
 * finish. BuildCarRunGame lays out the fixed parts under names and child positions that GameRunCar
 * looks up; the later functions return recipes for what is instantiated during play. Objects on
 * the road keep their origin on the lane, while pictures and colliders are shifted by kCarOffset
 * or kRoadDrop. Several clip lengths match waits in GameRunCar's routines, so the two must be
 * changed together.
 */
#include "games_second/car_run/car_run_template.h"

#include "foundation/touch/touch_reciever.h"
#include "games_second/car_run/game_run_car.h"
#include "games_second/car_run/run_b_bg_movers.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace car_run {

using namespace engine;
using TargetKind = RunB_TargetController::ENUM_TARGET_TYPE;

namespace {

// All on the road is drawn this far below its lane, to leave room for the sky; the car also further
// left, which gives the child more time to steer.
constexpr float kRoadDrop = -170;
constexpr Vec2 kCarOffset{-480, kRoadDrop};
constexpr float kLanePitch = GameRunCar::kLaneGap * kCanvasUnitsPerWorldUnit;
constexpr float kWayToFinish = 2600;

std::string Art(const std::string& name) { return "car_run_color/" + name; }

// The paints come first, in the order of the targets, because ChangeCar switches one on with
// Child(targetIndex). The white part goes last, so that it doesn't shift those positions, and is
// drawn behind them.
void AddPaintGroup(Node group, const std::vector<Sprite>& paints, const std::string& plain) {
  for (const Sprite& paint : paints) group.Child("paint").Sprite(paint).Inactive();
  group.Child("white").Sprite(Art(plain)).Order(-1);
}

// Serves the playable car, the rainbow's rider and the map's little car. The child names are
// fixed: clips reach the wheels and the driver by them, and ChangeCar and Rainbow find the two
// colour groups. Empty paints leave just the white parts.
void BuildChassis(Node chassis, const Paints& paints) {
  kit::Character(chassis.Child("driver").At(-20, 75).Scale(0.5f).Order(-2), kit::Cast::Gubblefin);
  AddPaintGroup(chassis.Child("color_group_02"), paints.spoilers, "car/spoiler_ffffff");
  AddPaintGroup(chassis.Child("color_group_01"), paints.bodies, "car/body_ffffff");
  chassis.Child("wheel_back").At(-145, -105).Sprite(Art("car/wheel"));
  chassis.Child("wheel_front").At(150, -105).Sprite(Art("car/wheel"));
}

// Wheels and exhaust, with one turn in so many seconds.
Clip Rolling(float seconds) {
  const Clip turn = Clip(seconds).Loop().Rotate(Curve::Linear({0, -360}));
  // The puff has faded to nothing by the end of the loop, so its jump back to the start can't be
  // seen.
  const Clip puff = Clip(seconds).Loop().MoveX(Curve::Linear({0, -220})).Scale({0.4f, 1.3f}).Alpha({1, 1, 0});
  return Clip(seconds)
      .Loop()
      .On("wheel_back")
      .With(turn)
      .On("wheel_front")
      .With(turn)
      .On("exhaust")
      .With(puff)
      .On("figure")
      .With(kit::Bob(5, seconds / 2));
}

// GameRunCar plays these states by name. car_start and car_bump last 1.75 seconds, as long as
// OnGameIntro and CorResumeGame wait before the car drives on; for car_jump, CorEndGame asks the
// animator for the length.
std::vector<AnimatorState> CarStates() {
  const auto driver = [](const char* state) {
    return [state](Object& car) { car.FindBelow("driver")->Get<Animator>()->Play(state); };
  };
  return {{"car_idle", Clip(60).Loop().Call(0, driver("wave")).On("figure").With(kit::Bob(3, 0.3f))},
          {"car_run", Clip(60).Loop().Call(0, driver("idle")).With(Rolling(0.5f))},
          {"car_start", Clip(1.75f).With(Rolling(0.3f)).On("figure").Rotate({0, 6, 0, 9, 0})},
          {"car_boost", Rolling(0.25f).Rotate({7})},
          {"car_jump", Clip(0.8f).Call(0, driver("cheer")).On("figure").With(kit::Jump(130, 0.8f))},
          {"car_bump",
           Clip(1.75f).Call(0, driver("dizzy")).On("figure").MoveX({0, -70, -30, 0}).Rotate({0, 12, -7, 4, 0, 0})}};
}

// Its child 0, which is answered, takes the picture.
Node OnTheRoad(Node target, TargetKind kind, int index = 0) {
  // The collider is lowered as much as the picture, and so is the car's, so that what meets on
  // screen also meets here.
  target.Group(2).Add<BoxCollider>(Vec2{200, 200}, Vec2{0, kRoadDrop})->isTrigger = true;
  return target.With<RunB_TargetController>(kind, index).Child("look").At(0, kRoadDrop);
}

void BuildSteeringTip(Node tip) {
  tip.Inactive().At(150, -300).With<RunB_AnimObjSound>();
  tip.Child("arrow").At(0, 210).Sprite(Art("props/arrow")).Order(9);
  kit::HintFinger(tip.Child("pointer")).Get<Animator>()->Play("hold");
  // The finger rises between 0.3 and 1.2 seconds and has faded out by 1.8, which hides its return
  // when the 2 second loop restarts. It points upward because Steer accepts no other direction
  // during the tutorial.
  tip.Animate(Clip(2)
                  .Loop()
                  .Call(0.3f, &RunB_AnimObjSound::PlayTutorialSound)
                  .On("pointer")
                  .MoveY({{0.3f, 0}, {1.2f, 430}})
                  .Alpha({{0, 0}, {0.2f, 1}, {1.5f, 1}, {1.8f, 0}}));
}

void BuildSceneryRoot(Node root) {
  const auto scenery = root.Add<RunB_BgController>();
  scenery->Bg_obj_parent = root.Child("objects");
  scenery->Bg_floor_top_parent = root.Child("floor top").At(0, kRoadDrop + kLanePitch);
  scenery->Bg_floor_mid_parent = root.Child("floor middle").At(0, kRoadDrop);
  scenery->Bg_floor_bot_parent = root.Child("floor bottom").At(0, kRoadDrop - kLanePitch);
  // Switched off because CorEndGame starts the slide by enabling this animator.
  root.Animator({{"finish", Clip(1.6f).MoveX({{0, 0}, {1.6f, -kWayToFinish, Ease::Out}})}})->SetEnabled(false);
}

// The wind crosses the road whether the car drives or waits: cloud shadows and sun slowly, petals and leaves
// tumbling, and a butterfly the other way.
void BuildBreeze(Node breeze) {
  kit::Sheet(breeze.Order(SortingLayer::Background, -11), Art("breeze"));
  const auto cross = [&](const char* name, float seconds, float phase, float way = -1) {
    const Node piece = breeze[name];
    const float from = piece->LocalPosition().x, reach = 2500;
    // The clip's x is an offset from the piece's own place, so that place is taken off to give
    // each piece the same span. One at 300 moving left gets 2200 to -2800, which runs from 2500 to
    // -2500.
    Clip clip = Clip(seconds).Loop().MoveX(Curve::Linear({-way * reach - from, way * reach - from}));
    if (!Contains(name, "shade") && !Contains(name, "sun")) clip.With(kit::Bob(40, seconds / 5));
    if (Contains(name, "petal") || Contains(name, "leaf")) clip.Rotate(Curve::Linear({0, -540}));
    piece.Animate(clip).Get<Animator>()->phase = phase;
  };
  cross("shade_1", 46, 0.1f);
  cross("shade_2", 58, 0.6f);
  cross("sun_1", 52, 0.35f);
  for (float phase = 0; const char* name : {"petal_1", "leaf_1", "petal_2", "petal_3", "leaf_2", "petal_4"}) {
    cross(name, 10 + 3 * phase, phase);
    phase += 0.17f;
  }
  cross("butterfly", 34, 0.3f, 1);
}

// GameRunCar finds Backgrounds, GaugeBar, Spawner and TouchPad by these names, so they must be
// renamed in both places.
void BuildCarRunGame(Node root) {
  const auto game = root.Canvas().Add<GameRunCar>();
  kit::Backdrop(root.Child("sky"), Art("sky")).Order(SortingLayer::Background, -21);
  const auto slowly = std::make_shared<RunB_BgObjData>(RunB_BgObjData{.MoveSpeed = 150});
  for (const float x : {0.f, 3500.f}) {
    const Node hills = root.Child("hills").At(x, 460).Sprite(Art("hills")).Order(SortingLayer::Background, -20);
    hills.With<RunB_BgObjController>(slowly, RunB_BgObjController::ENUM_OBJ_TYPE::MOVE);
  }
  // The scenery has to be child 0 of Backgrounds, since CorEndGame takes that child as the one
  // that slides and hangs the others under it.
  BuildSceneryRoot(root.Child("Backgrounds").Child("scenery"));
  BuildBreeze(root.Child("breeze"));
  // The near verge passes fastest, in front of all that drives on the road.
  const auto fast = std::make_shared<RunB_BgObjData>(RunB_BgObjData{.MoveSpeed = kNear.speed});
  for (const float x : {0.f, 3500.f}) {
    const Node verge = root.Child("verge").At(x, -720).Sprite(Art("verge")).Order(SortingLayer::Default, kNear.order);
    verge.With<RunB_BgObjController>(fast, RunB_BgObjController::ENUM_OBJ_TYPE::MOVE);
  }

  const Node spawner = root.Child("Spawner").With<RunB_Spawner>();
  for (const float y : {kLanePitch, 0.f, -kLanePitch}) spawner.Child("lane").At(0, y);
  root.Child("TouchPad").Touchable(6000, 6000).With<Kestrowind::Dev::TouchReciever>();

  const Node gauge = root.Child("GaugeBar").Anchor(anchor::kTopRight).At(-430, -100).Order(40).Child("gauge");
  // SetGaugeBar takes the gauge's child 0 for the fill, so the bar is built before the pump is
  // added. It starts full, and hidden until StartGame shows it.
  kit::ProgressBar(gauge.Inactive(), 700)["fill"].Get<Image>()->fillAmount = 1;
  gauge.Child("pump").At(-390, 0).Sprite(Art("pump"));

  game->finger = root.Child("tip");
  BuildSteeringTip(game->finger);
  game->fx_item = {"fx_item", [](Node fx) { kit::StarBurst(fx.Order(31).Child("stars").At(0, kRoadDrop), 380); }};
}

}  // namespace

// GameRunCar goes by position here: child 0 is the bubble, with the picture as its own child 0,
// and child 1 is the figure. ChangeCar then follows first children from figure to suspension to
// chassis, so new parts must be added after these.
Template Car(const Paints& paints) {
  return {"car", [=](Node car) {
            const Node bubble = car.Tag("Player").Group(2).Child("quiz").At(kCarOffset + Vec2{260, 270}).Inactive();
            bubble.Sprite(Art("car/bubble")).Order(3).Animate(kit::PopIn());
            bubble.Child("picture").Sprite(Sprite()).Fit(210, 210).Animate(kit::Pulse());

            const Node figure = car.Child("figure").At(kCarOffset);
            const Node suspension = figure.Child("suspension");
            BuildChassis(suspension.Child("chassis"), paints);
            figure.Child("sticker").At(0, -42).Sprite(Sprite()).Fit(135, 135);
            const Node exhaust = suspension.Child("exhaust").At(-270, -80).Sprite("kit/puff").Fit(120, 120).Alpha(0);
            car.Add<RunB_CarController>()->listFxSR = {exhaust.Get<SpriteRenderer>()};
            // The trigger covers the drawn car, not the object's origin, and CorMoveCar switches
            // it off during a lane change.
            car.With<Rigidbody>().Add<BoxCollider>(Vec2{400, 200}, kCarOffset + Vec2{40, 0})->isTrigger = true;
            car.Animator(CarStates());
          }};
}

Template PictureTarget(const Word& word, int index) {
  return {"target_" + word.text, [=](Node target) {
            const Node look = OnTheRoad(target, TargetKind::item, index).Sprite(Art("props/plate"));
            look.Child("picture").Sprite(word.Picture()).Fit(210, 210);
            look.Animator({{"dance", kit::Sway(14, 0.7f)}})->SetEnabled(false);
          }};
}

Template PicturePopup(const Word& word) {
  return {"popup_" + word.text, [=](Node popup) {
            // The two offsets cancel out, so the card opens in the middle: the popup at (480,
            // 170), the card at (-480, -170) within it. CorPopupMove then brings the popup's
            // origin to the car's, which puts the card on the drawn car, as that has the same
            // offset. The card shrinks from 1.5 to 2 seconds, during that flight.
            const Node card = popup.At(-kCarOffset).Order(35).Child("card").At(kCarOffset);
            kit::Rays(card.Child("rays"), 1500);
            kit::WordCard(card.Child("word card"), 680, 780, word.Picture(), word.text);
            card.Animate(Clip(2).Scale({{0, 0}, {0.35f, 1, Ease::OutBack}, {1.5f, 1}, {2, 0.12f}}));
          }};
}

Template Puddle() {
  return {"fx_puddle", [](Node puddle) {
            const Node look = OnTheRoad(puddle, TargetKind::puddle);
            look.Child("water").At(0, -70).Sprite(Art("props/puddle"));
            look.Child("splash").At(-60, 60).Sprite(Art("props/splash")).Alpha(0);
            look.Animator(
                {{"still", Clip(1).Loop().On("water").With(kit::Pulse(1, 1.05f))},
                 {"fx_water_splash", Clip(1.7f).Alpha({1, 1, 1, 0}).On("splash").With(kit::PopIn()).Alpha({1, 1, 0})}});
          }};
}

Template ThunderCloud() {
  return {"thunder", [](Node cloud) {
            const Node look = OnTheRoad(cloud, TargetKind::thunder);
            kit::Rays(look.Child("rays"), 620).Tint(kit::kYellow);
            look.Child("cloud").Sprite(Art("props/thunder")).Animate(kit::Pulse(0.5f));
          }};
}

Template CloudCurtain() {
  return {"cloud", [](Node cloud) {
            // The curtain rests in place from 1.2 to 1.6 seconds. CorShowMap and CorBonusCar
            // change the scene 1.5 seconds after starting a pass, so other times here could let
            // the swap be seen. Order 60 keeps it above the map at 45 and the rainbow at 50.
            const Clip pass = Clip(2.7f).MoveY({{0, -2200}, {1.2f, 0}, {1.6f, 0}, {2.7f, 2200}});
            cloud.Order(60).Sprite(Art("curtain")).Animator({{"cloud_in", pass}, {"cloud_up", pass}});
          }};
}

Template Rainbow(const Paints& paints) {
  return {"rainbow", [=](Node scene) {
            const auto rainbow = scene.Order(50).Add<RunB_RainbowController>();
            scene.Child("sky").Size(6000, 6000).Fill(Color::Rgb(0xe8fbff));
            kit::Sheet(scene.Child("air"), Art("rainbow_sky"));
            kit::Rays(scene.Child("rays").At(0, -900), 3000).Alpha(0.5f);
            scene.Child("bow").At(0, -900).Sprite(Art("rainbow"));
            kit::Sparkles(scene.Child("sparkles"), {2400, 1300});
            const Node slots = scene.Child("group_heart").Group(50);
            // Five places 17 degrees apart on a circle of radius 1440 round the bow's centre; 90
            // degrees gives (0, 540).
            for (const float angle : {124.f, 107.f, 90.f, 73.f, 56.f})
              slots.Child("slot").At(Vec2{0, -900} + Vec2::FromAngle(angle) * 1440).Scale(0.8f);

            // The arm turns round the same centre, so the rider follows the bow. Its 4.5 seconds
            // are the 3 and 1.5 that CorBonusCar waits before it destroys the scene.
            const Node arm = scene.Child("arm").At(0, -900).Animate(Clip(4.5f).Rotate(Curve::Linear({52, -56})));
            const Node car = arm.Child("rider").At(0, 1090).Group(51);
            BuildChassis(car, {});
            rainbow->carSR_1 = car["color_group_01"]["white"].Get<SpriteRenderer>();
            rainbow->carSR_2 = car["color_group_02"]["white"].Get<SpriteRenderer>();
            rainbow->list_car_color_1 = paints.bodies;
            rainbow->list_car_color_2 = paints.spoilers;
          }};
}

Template RouteMap(const std::vector<Sprite>& pictures) {
  return {"map", [=](Node scene) {
            constexpr Vec2 kStops[] = {{-330, 250}, {70, 250}, {470, 250}, {470, -250}, {70, -250}, {-330, -250}};
            const auto map = scene.Order(45).With<RunB_AnimObjSound>().Add<RunB_MapController>();
            map->listTargetSprite = pictures;
            scene.Sprite(Art("map"));
            Clip clip = Clip(7).With(kit::PopIn()).With(kit::PopOut(), 6.7f);
            // The stops pop in at 0.9, 1.7, 2.5, 3.3, 4.1 and 4.9 seconds, and the map pops out at
            // 6.7, within the 7 that CorShowMap waits.
            for (float time = 0.9f; const Vec2 place : kStops) {
              // The list's size before the push makes the names stop_0 to stop_5; they must differ
              // because the clip picks each stop by name.
              const Node stop = scene.Child(Str("stop_", map->listMapItemSR.size())).At(place);
              stop.Sprite(Art("props/plate"));
              map->listMapItemSR.push_back(stop.Child("picture").Sprite(Sprite()).Fit(210, 210).Get<SpriteRenderer>());
              clip.On(stop->Name()).With(kit::PopIn(), time).Call(time, &RunB_AnimObjSound::PlayMapSound);
              time += 0.8f;
            }
            BuildChassis(scene.Child("little car").At(-640, 290).Scale(0.55f).Group(46).Animate(kit::Bob(8, 0.5f)), {});
            scene.Animate(clip);
          }};
}

Template Road(const std::string& tile) {
  return {"road", [=](Node road) {
            road.Order(SortingLayer::Background, -15).With<RunB_ScrollingBgObj>();
            // Three tiles, one image width apart. The shift to the left sits on an inner child, so
            // a tile's own x stays a whole number of widths.
            for (const float place : {-1.f, 0.f, 1.f}) {
              const float x = place * RunB_ScrollingBgObj::imageWidth * kCanvasUnitsPerWorldUnit;
              // Drawn off centre, so that the widest screen's left edge is covered too.
              road.Child("tile").At(x, 0).Child("surface").At(-200, 0).Sprite(tile);
            }
          }};
}

// Stands off to the right in the scenery until the finish clip slides that left by the same
// kWayToFinish. Order -12 lays the line just above the floor pieces at -13.
Template Finish() {
  return {"finish", [](Node finish) {
            finish.At(kWayToFinish, 0).Child("line").At(-750, 0).Sprite(Art("finish"));
            finish["line"].Order(SortingLayer::Background, -12);
            using enum kit::Cast;
            for (float x = -350; const kit::Cast fan : {Mom, Fgubby, Dad, Rilo}) {
              kit::Character(finish.Child("fan").At(x, 480).Scale(0.65f), fan, {{"cheering", kit::act::Cheer()}});
              x += 300;
            }
            finish.Child("trophy").At(560, kRoadDrop).Sprite(Art("trophy")).Animate(kit::Pulse());
          }};
}

// Makes one template per sprite, all holding the same speed object. The sign of the order also
// picks the layer: kFloor's -13 goes to the background, kNear's 20 to the default layer.
std::vector<Template> Scenery(const Json& sprites, Depth depth) {
  const auto shared = std::make_shared<RunB_BgObjData>(RunB_BgObjData{.MoveSpeed = depth.speed});
  std::vector<Template> pieces;
  for (const Sprite& sprite : Assets::Sprites(sprites)) {
    pieces.push_back({sprite.Name(), [=](Node piece) {
                        piece.At(0, depth.y).Sprite(sprite).With<RunB_BgObjController>(shared);
                        piece.Order(depth.order < 0 ? SortingLayer::Background : SortingLayer::Default, depth.order);
                      }});
  }
  return pieces;
}

// Has to run before either name is looked up.
void RegisterCarRun() {
  Assets::RegisterData<RunCarData>("RunCarData");
  Assets::RegisterTemplate("car_run", BuildCarRunGame);
}

}  // namespace car_run
