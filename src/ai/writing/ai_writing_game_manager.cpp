/*
 * Leads the activity through a capital and a small letter. InitGame makes the stroke objects of
 * both at the start, the capital's first, and OnGameIntro hands them to the tracing and the hints.
 * OnGameLoop then waits until IsEnd is set. Between the letters, StartLowerAlphabet changes what
 * is shown and PrepareTracingGame goes back to the tracing step, with the capital's stroke count
 * marking where the small letter begins.
 */
#include "ai/writing/ai_writing_game_manager.h"

#include "ai/writing/ai_writing_intro_manager.h"
#include "ai/writing/ai_writing_parameter.h"
#include "ai/writing/board/ui_manager.h"
#include "ai/writing/hint/ai_writing_hint_manager.h"
#include "ai/writing/tracing/ai_writing_tracing_game_manager.h"
#include "engine/routines/wait.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::AIWriting {

void AIWritingGameManager::InitGame() {
  Instance = this;
  // Static, so it outlives a round: left true, it would end the next game loop at once.
  IsEnd = false;
  TakeFrom(Owner(), _tracingGameManager, _aiwritingUIManager, _soundManager, _gameFlowManager, _hintManager);
  _contentData = DataAs<AIWritingContentData>();
  if (!_contentData) throw std::runtime_error("writing needs a letter");

  CreateGroups(_contentData->GetAlphabetContentData(0));
  // Must be counted between the two calls, while the list holds the capital alone. With 3 strokes
  // in the capital and 2 in the small letter, the capital has 0 to 2 and the small letter 3 and 4.
  _upperGuidePointTotalCount = static_cast<int>(_guidePointList.size());
  CreateGroups(_contentData->GetAlphabetContentData(1));
  ShowLetter(_contentData->GetAlphabetContentData(0));

  // These two begin with a sound, so they have waited for the tables.
  _soundManager->_soundData = GetSoundData();
  _soundManager->_locSoundData = GetLocSoundData();
  _soundManager->SetEnabled(true);
  Owner().Get<AIWritingIntroManager>()->SetEnabled(true);
}

void AIWritingGameManager::CreateGroups(const AIWritingAlphabetContentData& letter) {
  for (const auto& group : letter.GetGuidePointObjectList())
    _guidePointList.push_back(Instantiate(group, _guidePointsTransform));
  for (const auto& group : letter.GetCollisionObjectList())
    _collisionList.push_back(Instantiate(group, _collisionsTransform));
  // No list is kept of the hints; they are reached as children of their parent.
  for (const auto& group : letter.GetHintGuidePointList()) Instantiate(group, _hintGuidePointsTransform);
}

void AIWritingGameManager::ShowLetter(const AIWritingAlphabetContentData& letter) {
  _aiwritingUIManager->SetCorrectAnswer(letter.CorrectAnswer());
  _soundManager->AlphabetSoundClip = letter.AnswerAudioClip();
  for (const auto& renderer : {_gameTracingTargetSR, _endingSR, _aiWritingInstructionSR})
    renderer->SetSprite(letter.Alphabet());
  _gameTracingMask->sprite = letter.Alphabet();
  // Only one background stays: the earlier letter's goes before the new one is made.
  engine::Destroy(_backgroundCollisionIns);
  _backgroundCollisionIns = Instantiate(letter.BackgroundCollision(), _collisionsTransform);
}

engine::Routine AIWritingGameManager::OnGameIntro() {
  co_await engine::NextFrame();
  // The list holds both letters, so the small one has what is left after the capital: 5 - 3 = 2.
  const int upper = _upperGuidePointTotalCount, lower = static_cast<int>(_guidePointList.size()) - upper;
  _tracingGameManager->PrepareTracingGame(_guidePointList, _collisionList, upper, lower);
  _tracingGameManager->PrepareTracingCursorInitPosition(StartOfStroke(0));
  _hintManager->SetHintStrokeGuide();
  _hintManager->SetHintData(0, upper, lower);
}

engine::Routine AIWritingGameManager::OnGameLoop() {
  while (!IsEnd) co_await engine::NextFrame();
  // Reached only after AIWritingManager has set IsEnd, once the small letter is done.
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
  co_await engine::NextFrame();
}

engine::Routine AIWritingGameManager::OnGameOutro() { co_await engine::NextFrame(); }

engine::Routine AIWritingGameManager::OnGameEnding() {
  co_await engine::Seconds(3);
  ShowEnding();
  co_await engine::NextFrame();
}

void AIWritingGameManager::StartLowerAlphabet() {
  // From now on AIWritingManager ends the activity after the next writing, where it would
  // otherwise start the small letter.
  AIWritingParameter::IsStartLowerAIWriting = true;
  ShowLetter(_contentData->GetAlphabetContentData(1));
  _tracingGameManager->PrepareLowerLetter();
  // The capital's count is also the index of the small letter's first stroke.
  _tracingGameManager->PrepareTracingCursorInitPosition(StartOfStroke(_upperGuidePointTotalCount));
  _hintManager->PrepareLowerLetter(_upperGuidePointTotalCount);
}

void AIWritingGameManager::PrepareTracingGame() {
  // First the screen, which resets the tracing, and then the routine that brings in the letter and
  // its points.
  _gameFlowManager->ShowTracingGameScreen();
  _gameFlowManager->StartTracingGame();
}

}  // namespace TheTolvenzaCompany::AIWriting
