/*
 * Drives a road object to the left and decides what happens when the car touches it. The outcome
 * is reported to GameRunCar, which keeps the score and the state of the run. Objects that are not
 * hit destroy themselves beyond the left end.
 */
#include "games_second/car_run/run_b_target_controller.h"

#include "foundation/sound/kw_sound_manager.h"
#include "games_second/car_run/game_run_car.h"
#include "games_second/car_run/run_b_sound_names.h"

using namespace engine;

void RunB_TargetController::Awake() { Col2D = Owner().Get<BoxCollider>(); }

void RunB_TargetController::Update() {
  Owner().Translate({-TARGET_MOVE_SPEED * GameRunCar::Instance()->TravelTime(), 0});
  if (Owner().Position().x <= kLeftEnd) Destroy(&Owner());
}

void RunB_TargetController::OnTriggerEnter(Collider& other) {
  using enum ENUM_TARGET_TYPE;
  const auto game = GameRunCar::Instance();
  if (other.Owner().tag != "Player" || !game->IsPlaying()) return;
  // Tested before the type, so in the tutorial any target, even a puddle, counts as correct.
  if (game->IsTutorial()) {
    game->PlayEffect(RunBSoundNames::CORRECT);
    game->EndTutorial();
  } else if (targetType == rainbow) {
    game->IncreaseGauge();
    game->PlayEffect(RunBSoundNames::CORRECT);
  } else if (targetType == thunder) {
    ShowFx();
    game->BonusCar();
  } else if (targetType == puddle) {
    Splash();
    // Returns before the Destroy below, because the puddle must stay for its splash; Splash has
    // already set its removal for 1.75 seconds later.
    return game->WrongCar();
  } else if (targetIndex == game->TargetIndex()) {
    ShowFx();
    game->SuccessCar();
  } else {
    game->PlayEffect(RunBSoundNames::WRONG);
    game->WrongCar();
  }
  Destroy(&Owner());
}

void RunB_TargetController::Splash() const {
  const AudioClip water = GameRunCar::Instance()->GetSoundData()->GetSFXClip(RunBSoundNames::WATER);
  Kestrowind::Util::KWSoundManager::Instance()->PlaySoundWithMixer(water, 5);
  Owner().sortingOrder = 30;
  Owner().Child(0)->Get<Animator>()->Play("fx_water_splash");
  Destroy(&Owner(), 1.75f);
}

void RunB_TargetController::ShowFx() const {
  const auto game = GameRunCar::Instance();
  // The effect belongs to the game object and not to the target, so it outlives the target and
  // goes after one second.
  Destroy(Instantiate(game->fx_item, Owner().Position(), &game->Owner()), 1);
}
