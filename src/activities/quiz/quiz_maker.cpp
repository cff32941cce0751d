/*
 * Chooses the questions and paces them through events. Each initializer resets the pool and the
 * counts, then sends a question at once; `Announce` follows with the prepare signal, a wait and
 * the start signal. When the panel reports a finished question, the next one is made, or the quiz
 * winds down after `_quizCount` of them. A failed draw takes the same way out.
 */
#include "activities/quiz/quiz_maker.h"

#include "engine/core/random.h"

namespace GFNE::Game::Quiz {

using namespace engine;

void QuizMaker::InitializeQuizMaker(std::shared_ptr<QuizBank> quizBank) {
  Reset(std::move(quizBank));
  StartRoutine(OnQuizStartWithTimer());
}

void QuizMaker::InitializeAlphabetQuizMaker(std::shared_ptr<QuizBank> quizBank, AlphabetQuizBank alphabetQuizBank) {
  Reset(std::move(quizBank));
  _alphabetQuizBank = std::move(alphabetQuizBank);
  InitializeAlphabetQuizDataList();
  StartRoutine(OnAlphabetQuizStartWithTimer());
}

void QuizMaker::Reset(std::shared_ptr<QuizBank> quizBank) {
  _quizBank = std::move(quizBank);
  InitializeQuizDataList();
  QuizIndex = _rBtnCount = _lBtnCount = 0;
}

// Works on a copy of the banks, so that removing the asked one leaves the stored list whole. With
// three banks and letter 1, the answers come from bank 1 and the wrong ones from bank 0 or 2.
// Returning early leaves both lists empty on a fresh maker, and `MakeAlphabetQuiz` then sends
// nothing.
void QuizMaker::InitializeAlphabetQuizDataList() {
  QuizBankList banks = _alphabetQuizBank.QuizBanks;
  const int asked = static_cast<int>(_alphabetQuizBank.AlphabetQuizType);
  if (banks.size() < 2 || asked >= std::ssize(banks)) return;
  _alphabetCorrectQuizDataList = banks[asked]->QuizDataList;
  banks.erase(banks.begin() + asked);
  _alphabetInCorrectQuizDataList = Random::Pick(banks)->QuizDataList;
}

void QuizMaker::QuizPanelManager_QuizSelect() {
  // The count must rise before the next question is made, because the panel reads `QuizIndex` to
  // choose the faces.
  OnCountQuizProgress(++QuizIndex);
  StartRoutine(QuizIndex < _quizCount ? OnQuizStartWithTimer() : OnQuizDoneWithTimer());
}

bool QuizMaker::MakeAlphabetQuiz() {
  if (_alphabetCorrectQuizDataList.empty() || _alphabetInCorrectQuizDataList.empty()) return false;
  const int index = Random::Index(_alphabetCorrectQuizDataList);
  if (index >= std::ssize(_quizCorrectDataList)) return false;
  // The same index serves both lists, as the word bank begins with the letter's items. Taking the
  // item out here keeps it from being the answer to a later word question.
  _alphabetQuizCorrectIndex = index;
  _quizCorrectDataList.erase(_quizCorrectDataList.begin() + index);
  const QuizItem wrong = Random::Pick(_alphabetInCorrectQuizDataList);
  OnSendQuizData({_alphabetCorrectQuizDataList[index], wrong, DrawCountedSide()});
  return true;
}

bool QuizMaker::MakeQuiz() {
  const QuizItem answer = TakeAnswer(_quizCorrectDataList);
  if (!answer) return false;
  QuizItems candidates = _quizBank->QuizDataList;
  // The index counts from the start of the full bank, so it must be applied to this untouched copy
  // and not to the shrinking pool.
  if (_alphabetQuizCorrectIndex) candidates.erase(candidates.begin() + *_alphabetQuizCorrectIndex);
  const QuizItem wrong = DrawWrongAnswer(std::move(candidates), answer);
  if (!wrong) return false;

  // Tapping one side all the time must not be enough.
  const ButtonType drawn = DrawCountedSide();
  // Counts follow the draws, not the sides sent. Two draws of Right make `_rBtnCount` 2, so the
  // second question goes Left, and so does the third.
  OnSendQuizData({answer, wrong, _rBtnCount > 1 ? ButtonType::Left : _lBtnCount > 1 ? ButtonType::Right : drawn});
  return true;
}

ButtonType QuizMaker::DrawCountedSide() {
  const ButtonType side = DrawSide();
  ++(side == ButtonType::Left ? _lBtnCount : _rBtnCount);
  return side;
}

Routine QuizMaker::Announce() {
  OnQuizPrepare();
  co_await Seconds(_quizStartTime);
  OnQuizStart();
}

Routine QuizMaker::OnQuizDoneWithTimer() {
  co_await Seconds(_quizDoneTime);
  OnQuizDone();
}

}  // namespace GFNE::Game::Quiz
