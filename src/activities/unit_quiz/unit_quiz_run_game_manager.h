/*
 * Makes a swimming race of a UnitQuizMatch. The flow manager calls SetCharacter and later
 * PreparePlayGame through the base class, while RewardAnswer and AreQuestionsOver tie the answers
 * to the race's boosts and its end. BuildRace fills in the public references, which the private
 * routines then share.
 */
#pragma once

#include "activities/unit_quiz/unit_quiz_match.h"
#include "activities/unit_quiz/unit_quiz_running.h"
#include "engine/drawing/particle_system.h"
#include "lessons/activity/core_ui.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// The race: a right answer boosts the child's swimmer, and the clock boosts the opponent.
class UnitQuizRunGameManager final : public UnitQuizMatch {
 public:
  // BuildRace places the finish gate by this value too, so the gate moves with it.
  static constexpr float _finalMoveDistance = 200;

  void SetCharacter(const UnitQuizCharacter& playerCharacter, const UnitQuizCharacter& enemyCharacter) override;
  void PreparePlayGame() override;
  void UnitQuizAnimationEventReceiver_EndCorrectAnimationEvent() override;
  float GetPlayerMoveDistance() const { return player->GetMoveDistance(); }
  float GetEnemyMoveDistance() const { return enemy->GetMoveDistance(); }

  engine::Ref<UnitQuizRunningCharacter> player, enemy;
  engine::Ref<UnitQuizRunningCamera> _traceCamera;
  std::vector<engine::Ref<UnitQuizRunningBGScroll>> _lstBGScroll;
  engine::Ref<engine::Object> _endLineObj, _fxFinishObj;
  engine::Ref<engine::ParticleSystem> _playerFinalSwimBubbleParticle;
  engine::Ref<Kestrowind::Dev::CoreUI> _coreUI;

 private:
  static constexpr float _maxMoveOneBGUnitXDistance = 65;
  static constexpr float _boostTermSecond = 10;
  static constexpr float _boostEndSecond = 1.5f;
  // Leaves 20 units to swim: about 4.8 seconds at the normal 4.2, 2.4 at the boosted 8.2.
  static constexpr float kFinalStretch = 180;

  void Awake() override;
  bool AreQuestionsOver() const override { return _isFinishGame || _isWillFinishGame; }
  void RewardAnswer() override { StartRoutine(SetCharacterSpeedBoost()); }

  engine::Routine CorGameLogic();
  engine::Routine FollowUpCamToPlayer();
  engine::Routine SetCharacterSpeedBoost();
  engine::Routine SetAutomaticEnemyBoost();
  void SetCharacterFinalSpeedBoost() { Boost(*player, *_playerAnimator, true); }
  static void Boost(UnitQuizRunningCharacter& swimmer, engine::Animator& animator, bool on);
  // Local positions can be compared because the player and the follower have the same parent; at
  // the start the result is about -0.01.
  float CameraLag() const { return player->Owner().LocalPosition().x - _traceCamera->Owner().LocalPosition().x; }
  void SwapTiles();
  void Decide();

  float _moveDistance = 0;
  // Times 65, this is the distance past which the next tile leaps.
  int _bgUnit = 1;
  int _gameStep = 0;
  bool _isWillFinishGame = false;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
