/*
 * Runs the swimming race from the making of the swimmers to the verdict. PreparePlayGame starts
 * three routines that share the swimmers and the camera: one moves them and looks for the end, one
 * boosts the opponent by the clock, and one sets the camera's speed. Boosts change only speeds;
 * the movement itself happens in CorGameLogic, so the race stands still once _isFinishGame is set.
 * SetCharacter must come before PreparePlayGame, which uses the animators it makes.
 */
#include "activities/unit_quiz/unit_quiz_run_game_manager.h"

#include "activities/unit_quiz/unit_quiz_game_manager.h"
#include "activities/unit_quiz/unit_quiz_gauge_manager.h"
#include "engine/core/time.h"
#include "engine/widgets/canvas.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

void UnitQuizRunGameManager::Awake() {
  UnitQuizMatch::Awake();
  _traceCamera->Owner().SetActive(false);
  _endLineObj->SetActive(false);
  _fxFinishObj->SetActive(false);
}

void UnitQuizRunGameManager::SetCharacter(const UnitQuizCharacter& playerCharacter,
                                          const UnitQuizCharacter& enemyCharacter) {
  _playerAnimator = playerCharacter.Create(&player->Owner());
  _enemyAnimator = enemyCharacter.Create(&enemy->Owner());
  for (const auto& animator : {_playerAnimator, _enemyAnimator}) {
    animator->Owner().SetLocalScale(0.3f);
    animator->SetTrigger(Params::DoSwim);
  }
  const auto gauge = Owner().Get<UnitQuizGaugeManager>();
  gauge->SetRunningDistance(_finalMoveDistance);
  gauge->SetCharacterIcon(playerCharacter.Type, enemyCharacter.Type);
}

void UnitQuizRunGameManager::PreparePlayGame() {
  _countDownObj->SetActive(false);
  _traceCamera->Owner().SetActive(true);
  const auto camera = _traceCamera->Owner().GetInChildren<Camera>();
  // BuildRace only searches for _coreUI, so a scene without one must still be able to race.
  if (_coreUI) {
    if (camera) _coreUI->SwitchRenderCamera(camera);
    _coreUI->Owner().Child(0)->Get<Canvas>()->camera = camera;
  }
  for (const auto& animator : {_playerAnimator, _enemyAnimator}) animator->SetBool(Params::IsSwim, true);
  StartRoutine(CorGameLogic());
  StartRoutine(SetAutomaticEnemyBoost());
  StartRoutine(FollowUpCamToPlayer());
  _quizMaker->MakeQuiz();
  Owner().Get<UnitQuizGaugeManager>()->StartMoveGauge();
  Log::Info("[RunningFramework] Difference : ", CameraLag());
}

// One step to a frame, by that frame's time: smooth, and the same race at any frame rate.
Routine UnitQuizRunGameManager::CorGameLogic() {
  for (; !_isFinishGame; co_await NextFrame()) {
    const float seconds = Time::Delta();
    // GetSpeed still holds the speed of the last UpdateMove, which is 0 in the first frame, so
    // this sum starts one frame late.
    _moveDistance += seconds * player->GetSpeed();
    if (_moveDistance > static_cast<float>(_bgUnit) * _maxMoveOneBGUnitXDistance) SwapTiles();
    player->UpdateMove(seconds);
    enemy->UpdateMove(seconds);
    _traceCamera->UpdateMove(seconds);

    const float lead = std::max(GetPlayerMoveDistance(), GetEnemyMoveDistance());
    // std::exchange returns the old flag, so the finish line is switched on once, by whoever first
    // reaches 180.
    if (lead >= kFinalStretch && !std::exchange(_isWillFinishGame, true)) _endLineObj->SetActive(true);
    if (lead > _finalMoveDistance) Decide();
  }
}

void UnitQuizRunGameManager::SwapTiles() {
  // _bgUnit starts at 1, so the first leap, past 65, makes it 2 and moves tile 0; the second, past
  // 130, makes it 3 and moves tile 1.
  const int tile = ++_bgUnit % 2;
  Log::Info("[RunningFramework] BGScroll Unit : ", tile);
  for (const auto& layer : _lstBGScroll) layer->UpdateMove(tile);
  Log::Info("[RunningFramework] Game Step : ", ++_gameStep, ", Player Move Distance : ", GetPlayerMoveDistance(),
            ", Enemy Move Distance : ", GetEnemyMoveDistance());
}

void UnitQuizRunGameManager::Decide() {
  _isFinishGame = true;
  _quizPanelMgr->IsActiveQuizButtons(false);
  player->Owner().Child(0)->SetActive(false);
  // Both have moved in this frame, so two swimmers past 200 are told apart by distance; an exact
  // tie goes to the opponent.
  const bool won = GetPlayerMoveDistance() > GetEnemyMoveDistance();
  Log::Info("[UnitQuizRunGameManager] Player ", won ? "Win" : "Lose");
  for (const auto& animator : {_playerAnimator, _enemyAnimator}) animator->SetBool(Params::IsSwimFinish, true);
  _playerAnimator->SetBool(Params::IsSwimSuccess, won);
  _enemyAnimator->SetBool(Params::IsSwimSuccess, !won);
  _fxFinishObj->SetActive(won);
  Play(won ? Params::UQ_WIN : Params::UQ_LOSE_01);
  Play(won ? Params::UQ_04 : Params::UQ_05);
  UnitQuizGameManager::Instance->IsEnd = true;
}

Routine UnitQuizRunGameManager::FollowUpCamToPlayer() {
  while (true) {
    CameraLag() > 0 ? _traceCamera->SetBoostSpeed() : _traceCamera->SetNormalSpeed();
    co_await NextFrame();
  }
}

void UnitQuizRunGameManager::Boost(UnitQuizRunningCharacter& swimmer, Animator& animator, bool on) {
  on ? swimmer.SetBoostSpeed() : swimmer.SetNormalSpeed();
  animator.SetBool(Params::IsSwimFast, on);
}

Routine UnitQuizRunGameManager::SetCharacterSpeedBoost() {
  Play(Params::UQ_BOOSTUP);
  Boost(*player, *_playerAnimator, true);
  co_await Seconds(_boostEndSecond);
  // In the final stretch the boost stays on; otherwise this timer could end the boost that
  // SetCharacterFinalSpeedBoost gives without one.
  if (!_isWillFinishGame) Boost(*player, *_playerAnimator, false);
}

Routine UnitQuizRunGameManager::SetAutomaticEnemyBoost() {
  while (!_isFinishGame) {
    // The wait comes first, so the first boosts begin 10, 21.5 and 33 seconds into the race and
    // last 1.5 seconds each.
    co_await Seconds(_boostTermSecond);
    Play(Params::UQ_BOOSTUP);
    Boost(*enemy, *_enemyAnimator, true);
    co_await Seconds(_boostEndSecond);
    Boost(*enemy, *_enemyAnimator, false);
  }
}

void UnitQuizRunGameManager::UnitQuizAnimationEventReceiver_EndCorrectAnimationEvent() {
  // Past 180 no new question follows: the panel goes and the boost lasts to the end.
  if (!_isWillFinishGame) return PrepareNextQuiz(0);
  Log::Info("[UQRunGameManager] End Final Question");
  _playerFinalSwimBubbleParticle->Play();
  _quizPanelMgr->IsActiveQuestionPanel(false);
  SetCharacterFinalSpeedBoost();
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
