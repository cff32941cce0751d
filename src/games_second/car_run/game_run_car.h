#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "games_second/car_run/run_b_bg_controller.h"
#include "games_second/car_run/run_b_displays.h"
#include "games_second/car_run/run_b_spawner.h"
#include "games_second/car_run/run_car_data.h"
#include "lessons/activity/base_game_framework.h"

// The child drags a car from lane to lane, into the colour or shape that its bubble shows.
class GameRunCar final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static constexpr const char* GAME_TYPE_SHAPE = "running_car_shape";
  static constexpr const char* GAME_TYPE_COLOR = "running_car_color";
  static constexpr int TARGET_NUMBER = 6;
  // In world units.
  static constexpr float kLaneGap = 3.5f;

  static engine::Ref<GameRunCar> Instance();
  static engine::Color GetCarColor(int index);
  // The world x, beyond the right edge, at which everything starts.
  static float SpawnPosX();

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  // What driving into something leads to.
  void SuccessCar();
  void WrongCar();
  void BonusCar();
  void IncreaseGauge() { ChangeGauge(GAUGE_GAP); }
  void EndTutorial();

  void ShowTip(bool active) const { finger->SetActive(active); }
  using BaseGameFramework::PlayEffect;
  // This frame's seconds for everything that moves: none while the car stands, and double in the boost.
  float TravelTime() const;
  // Lasts until the car has driven for so long, and still drives.
  engine::Routine DriveFor(float seconds) const;

  const RunCarData& Data() const { return *_data; }
  const engine::Ref<RunB_BgController>& BG() const { return bgController; }
  const RunCarData::Templates& ListTarget() const { return _data->GetListTarget(); }
  bool IsPlaying() const { return isPlaying; }
  bool IsGameEnd() const { return isGameEnd; }
  bool IsTutorial() const { return isTutorial; }
  bool IsBonus() const { return isBonus; }
  bool IsShape() const { return currentType == GAME_TYPE_SHAPE; }
  int TargetIndex() const { return targetIndex; }
  const std::string& CurrentType() const { return currentType; }

  engine::Template fx_item;
  engine::Ref<engine::Object> finger;

 private:
  static constexpr float GAUGE_GAP = 0.08f;
  static constexpr float kWrongHitCost = 0.152f;
  // What six wrong hits leave of a full gauge.
  static constexpr float kEmptyGauge = 0.08800006f;
  static constexpr float kSteeringDrag = 3;
  static constexpr int kMiddleLaneOrder = 2;

  void SetBG();
  void SetGaugeBar();
  void SetCar();
  void SetTouchPad();
  void SetGame();
  engine::Ref<engine::Object> Create(const engine::Template& recipe) const { return Instantiate(recipe, &Owner()); }

  void Steer(const engine::Touch& touch);
  engine::Routine CorMoveCar(int direction);
  void Drive();
  void Halt(const std::string& state);
  void ChangeGauge(float change) const;

  engine::Routine CorTutorial();
  engine::Routine CorShowMap();
  void StartGame();
  engine::Routine CorSetCarQuizImg();
  engine::Routine CorSuccessCar();
  engine::Routine CorReward();
  engine::Routine CorPopupMove(engine::Ref<engine::Object> popup) const;
  void ChangeCar() const;
  engine::Routine CorResumeGame(bool over);
  engine::Routine CorBonusCar();
  engine::Routine CorEndGame();

  std::shared_ptr<RunCarData> _data;
  std::string currentType;
  bool isPlaying = false;
  bool isGameEnd = false;
  bool isTutorial = false;
  bool isBonus = false;
  bool isGameOver = false;
  bool canMove = false;
  // The car's lane: 1 at the top, -1 at the bottom.
  int moveCnt = 0;
  engine::Vec2 touchFirst, carStartPos;
  std::vector<int> listTargetSeq;
  int curSeq = 0;
  int targetIndex = -1;

  engine::Ref<engine::Object> car, carQuiz, gaugeBarBg;
  engine::Ref<engine::Animator> carAnim;
  engine::Ref<engine::BoxCollider> carColl;
  engine::Ref<engine::SpriteRenderer> carQuizItem;
  engine::Ref<RunB_CarController> carController;
  engine::Ref<engine::Image> gaugeBarImage;
  engine::Ref<RunB_BgController> bgController;
  engine::Ref<RunB_Spawner> spawner;
};
