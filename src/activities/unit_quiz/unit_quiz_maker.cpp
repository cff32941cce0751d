/*
 * Draws questions from six pools, changing kind each time, and sends them out through
 * QuizMakeDone. Initialize must fill the pools first.
 */
#include "activities/unit_quiz/unit_quiz_maker.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

void UnitQuizMaker::Initialize(const UnitQuizBank& bank) {
  _quizType = 0;
  _pools = {Pool{bank.TopicWordQuizBanks.at(0)->QuizDataList}, Pool{bank.GFNQuizBanks.at(0)->QuizDataList},
            Pool{bank.MotherGooseQuizBanks.at(0)->QuizDataList}};
  for (int i = 0; i < kAbcBanks; ++i) _pools.push_back({bank.ABCQuizBanks.at(i)->QuizDataList});
}

Routine UnitQuizMaker::PrepareQuizList(float seconds) {
  if (seconds != 0) co_await Seconds(seconds);
  // Even without a delay the question comes a frame later, after the caller has finished.
  co_await NextFrame();
  // Without a bank no question is asked.
  if (_pools.empty()) co_return;
  // Runs 0, 1, 2, 3 and back to 0. Kinds 0 to 2 are their own pool numbers; kind 3 adds a random
  // offset to reach one of pools 3 to 5.
  _quizType %= kAbcKind + 1;
  GenerateQuiz(_quizType == kAbcKind ? Random::Range(0, kAbcBanks) : 0);
  ++_quizType;
}

void UnitQuizMaker::GenerateQuiz(int bankNumber) {
  Pool& pool = _pools.at(_quizType + bankNumber);
  if (pool.notYetAsked.empty()) pool.notYetAsked = pool.all;
  const auto answer = GFNE::Game::Quiz::TakeAnswer(pool.notYetAsked);
  const auto wrong = answer ? GFNE::Game::Quiz::DrawWrongAnswer(pool.all, answer) : nullptr;
  if (!wrong) return Log::Error("[UnitQuizMaker] a bank offers no wrong answer");
  OnQuizMakeDone(Quiz(answer, wrong, GFNE::Game::Quiz::DrawSide()));
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
