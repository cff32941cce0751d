/*
 * Plays the driving game by finding a target that is still far off, swiping into its lane and
 * waiting for the hit. The main walk passes the tutorial, then hits the right targets up to the
 * finish, with a boost on the way; another walk hits wrong ones until the run is lost. One
 * function builds the recipes for both the colour and the shape lesson, which share an activity
 * key and differ in the name in their data.
 */
#include "engine/storage/prefs.h"
#include "games_second/car_run/game_run_car.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::car_run {
namespace {

using namespace engine;
using Kind = RunB_TargetController::ENUM_TARGET_TYPE;

float CarY() { return FindWithTag("Player")->Position().y; }
float Gauge() { return FindIncludingInactive("gauge")->Child(0)->Get<Image>()->fillAmount; }

// The drag is centred on height 0 and goes up for a positive length: 4 runs from -2 to 2. The wait
// gives the car time to change lanes.
void Swipe(Child& child, float worldUnits) {
  child.Drag(Child::OnScreen({4, -worldUnits / 2}), Child::OnScreen({4, worldUnits / 2}), 0.1);
  child.Wait(0.35);
}

// The right or the wrong one of a wave that is still far off.
Ref<RunB_TargetController> Coming(bool right) {
  for (const auto& target : FindAllOfType<RunB_TargetController>()) {
    // A thunder is as good as the item asked for. The rainbow is left out below, so it is neither
    // right nor wrong.
    const bool good =
        target->targetType == Kind::thunder ||
        (target->targetType == Kind::item && target->targetIndex == GameRunCar::Instance()->TargetIndex());
    const bool live = target->Col2D->Enabled() && target->targetType != Kind::rainbow;
    // Targets more than 5 units in from where they appear are passed over, to leave time for the
    // swipes.
    if (live && good == right && target->Owner().Position().x > GameRunCar::SpawnPosX() - 5) return target;
  }
  return {};
}

void DriveInto(Child& child, bool right) {
  const auto game = GameRunCar::Instance();
  child.WaitUntil("a wave", [&] { return game->IsPlaying() && Coming(right); });
  // Kept as a number, so the swipes do not depend on the target still being there.
  const float lane = Coming(right)->Owner().Position().y;
  // The car's height is read again before each swipe, and within 1 unit it counts as in the lane.
  for (int swipes = 0; swipes < 2 && std::abs(lane - CarY()) > 1; ++swipes) Swipe(child, lane > CarY() ? 4 : -4);
  child.Wait(0.7);
  child.Shot("driving");
  // A hit shows in that the game stops playing for a while. The next call waits until it plays
  // again, so calls can follow one another directly.
  child.WaitUntil(
      "a hit", [&] { return !game->IsPlaying(); }, 3);
}

void PassTheTutorial(Child& child) {
  child.WaitFor("tip");
  if (child.IsIdle()) child.WaitToHear("drive_tutorial", 3);
  child.Wait(0.8);
  child.Shot("tutorial");
  if (child.IsClumsy()) {
    Swipe(child, -4);
    Swipe(child, 2);
    child.Expect(std::abs(CarY()) < 0.01f, "neither a drag down nor a short one moves the car");
  }
  Swipe(child, 4);
  child.WaitFor<RunB_MapController>();
  child.Wait(6);
  child.Shot("route");
}

void PlayCarRun(Child& child) {
  // The sound may have been heard in an earlier play, so only the difference from this count
  // matters.
  const int bonuses = child.TimesHeard("drive_thunder");
  PassTheTutorial(child);
  if (child.IsClumsy()) {
    DriveInto(child, false);
    child.Expect(Gauge() < 0.9f, "a wrong hit drains the gauge");
    child.Wait(0.4);
    child.Shot("bump");
  }
  for (int target = 0; target < GameRunCar::TARGET_NUMBER; ++target) {
    DriveInto(child, true);
    child.Wait(target == 2 ? 3.4 : 1);
    child.Shot(target == 2 ? "rainbow" : "word");
    // Targets count from 0, so the boost is awaited after the third right hit.
    if (target != 2) continue;
    child.WaitUntil("the boost", [] { return GameRunCar::Instance()->IsBonus(); });
    child.Wait(1);
    child.Shot("boost");
  }
  child.Expect(child.TimesHeard("drive_thunder") == bonuses + 1 && Gauge() == 1, "one bonus filled the gauge");
  child.WaitUntil("the finish", [] { return GameRunCar::Instance()->IsGameEnd(); });
  child.Wait(1.7);
  child.Shot("finish");
}

ActivityWalk::Recipe CarRun(const std::string& walk, const std::string& dataName) {
  // The names are captured by value, because the recipe's functions run long after the parameters
  // of CarRun are gone.
  const auto lose = [walk](Child& child) {
    OpenOnPath(child, walk);
    // Read before the first hit, so that a star won in an earlier activity is not taken for one
    // from this run.
    const int stars = Prefs::GetInt("lesson_star");
    PassTheTutorial(child);
    for (int hit = 0; hit < 6; ++hit) DriveInto(child, false);
    child.WaitFor("Replay", 6);
    child.Expect(Prefs::GetInt("lesson_star") == stars, "six wrong hits end the run without a star");
  };
  return {.name = walk,
          .key = "car_run",
          .play = PlayCarRun,
          .fits = [dataName](const Json& data) { return data["name"].Text() == dataName; },
          .more = {lose}};
}

const ActivityWalk color(CarRun("car-run-color", "RunCarColor"));
const ActivityWalk shape(CarRun("car-run-shape", "RunCarShape"));

}  // namespace
}  // namespace playthrough::car_run
