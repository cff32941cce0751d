/*
 * Declares the arrow game's controller, the hub through which spawner, targets, arrows and
 * animation events work together. They reach it through Instance and share its letter, its flags
 * and the lesson's data. Awake must have set Instance, and InitGame must have loaded the data,
 * before any of them ask for it.
 */
#pragma once

#include "games_first/arrow/arrow_arrow_controller.h"
#include "games_first/arrow/arrow_data.h"
#include "games_first/arrow/arrow_sound_names.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::Arrow {

// For forty seconds Rilo shoots at the flying targets that the child taps. Those of the lesson's letter count.
class GameShootArrow final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameShootArrow> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  using BaseGameFramework::PlayEffect;
  using BaseGameFramework::PlayVoice;
  void PlaySound_Out() const { PlayEffect(ArrowSoundNames::OUT); }
  void PlaySound_Countdown() const { PlayEffect(ArrowSoundNames::COUNTDOWN); }
  void PlaySound_Countdown_Out() const { PlayEffect(ArrowSoundNames::COUNTDOWN_OUT); }
  void PlaySound_Shoot() const { PlayEffect(ArrowSoundNames::SHOOT); }

  // Returns at once; the step itself runs as a routine, which may last for seconds.
  void SetNextStep() { StartRoutine(CorSetNextStep()); }
  void ShootArrow(engine::Ref<engine::Object> target) { StartRoutine(CorShootArrow(std::move(target))); }
  engine::Ref<Arrow_ArrowController> SpawnArrow();
  // Called by a target that carries the lesson's letter, so wrong hits leave the count alone.
  void HitTarget() { ++hitCnt; }
  bool CheckTarget() const;
  void DoHint();
  void StopHint();
  static int GetLetterIdx(const std::string& letter);

  // Reads through _data, so it must not be called before InitGame has loaded it.
  const Arrow_TargetData& TargetData() const { return _data->GetData().GetArrowTargetData(); }
  const std::vector<engine::Template>& ListTargetPrefab() const { return _data->GetData().GetListTargetController(); }
  const std::vector<int>& ListPossible() const { return listPossibleTargetIndex; }
  int TargetIndex() const { return targetIndex; }
  bool SpawnEnd() const { return spawnEnd; }
  bool IsGameEnd() const { return isGameEnd; }

  // Set by BuildRange and needed by SpawnArrow for the first shot.
  engine::Template arrowPrefab;
  // Public because a new target reads it to decide whether to glow at once.
  bool doingHint = false;

 private:
  // Passed through in this order, one step for each SetNextStep.
  enum class STEP { OPENING, TUTORIAL, COUNTDOWN, PLAYING };
  static constexpr float PLAY_TIME = 40;
  static constexpr float HintDelay = 1;

  void Awake() override { Instance = this; }
  void Update() override;
  void SetGame();
  void BeginPlay();
  engine::Routine CorSetNextStep();
  engine::Routine CorTutorial();
  engine::Routine CorTimer();
  engine::Routine CorShootArrow(engine::Ref<engine::Object> target);
  engine::Routine CorDoHint();

  std::shared_ptr<ArrowData> _data;
  STEP m_step = STEP::OPENING;
  // InitGame fills the first six from the rig's children by position, and the spawner by its name.
  engine::Ref<engine::Object> m_riloObj, m_riloArrow, m_quizBoard, m_tutorial, m_countdown, m_endingScore, m_spawner;
  // An inactive arrow is free for reuse; arrows are not removed from the list.
  std::vector<engine::Ref<Arrow_ArrowController>> poolArrow;
  // The letters that the other targets may carry.
  std::vector<int> listPossibleTargetIndex;
  // Counted from A = 0; GetLetterIdx yields 1, 5, 9, 13, 17, 21 or 25.
  int targetIndex = 0;
  int hitCnt = 0;
  // Set first, to stop new targets; isGameEnd follows once the field is empty.
  bool spawnEnd = false;
  bool isGameEnd = false;
  engine::RoutineHandle _hintCor;
};

}  // namespace TheTolvenzaCompany::Game::Arrow
