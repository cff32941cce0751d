#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/text.h"
#include "lessons/activity/base_game_framework.h"

class Counting_BusController;
class Counting_OutsideGroupController;

// At each of four stops the child lets passengers on or off until the bus holds as many as the sign shows.
class GameCounting final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameCounting> Instance;
  static constexpr const char* SignIdle = "sign_number_idle";
  static constexpr const char* SignBlink = "sign_number_blink";
  static constexpr const char* SignDown = "sign_number_down";
  static constexpr const char* SignUp = "sign_number_up";
  static constexpr const char* SignUpIdle = "sign_number_up_idle";

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  using BaseGameFramework::PlayEffect;
  // Moves an object on a straight line to the world point (x, 0).
  static engine::Routine Glide(engine::Ref<engine::Object> object, float x, float seconds);
  // Says how many ride the bus, unless it is empty.
  void SayCount() const;
  void NextStep();
  void ShowTip() const;
  void ShowTipForInduce() { RestartRoutine(induceCoroutine, CorShowTipForInduce()); }
  void StopTipForInduce() { StopRoutine(induceCoroutine); }

  engine::Ref<Counting_BusController> bus;
  engine::Ref<Counting_OutsideGroupController> outsideGroup;
  // One drive, in world units.
  float moveDistance = 29.62f;
  bool canTouch = false;
  bool isGameEnd = false;
  int quizNumber = 10;

 private:
  static constexpr int LastStep = 3;

  void Awake() override { Instance = this; }
  void SetQuiz();
  void TintNumbers(engine::Color color) const;
  engine::Routine CorShowTip();
  engine::Routine CorShowTipForInduce();
  engine::Routine CorNextStep();
  engine::Routine CorMoveBg();
  engine::Routine CorComePaseenger();

  engine::Ref<engine::Object> bgTrans;
  engine::Ref<engine::Animator> signNumber;
  engine::Ref<engine::Text> signNumberText;
  int step = 0;
  engine::RoutineHandle induceCoroutine;
};

// A sound for the animations' events.
class Counting_ObjSound final : public engine::Component {
 public:
  void SoundIn();
};
