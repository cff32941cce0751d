#pragma once

#include <optional>

#include "activities/quiz/quiz_content_data.h"
#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace GFNE::Game::Quiz {

// Makes the questions and paces them. A bank that cannot give another question ends the quiz early.
class QuizMaker final : public engine::Component {
 public:
  using AlphabetQuizBank = TheTolvenzaCompany::Quiz::AlphabetQuizBank;

  void InitializeQuizMaker(std::shared_ptr<QuizBank> quizBank);
  // The word bank must begin with the items of the asked letter's bank.
  void InitializeAlphabetQuizMaker(std::shared_ptr<QuizBank> quizBank, AlphabetQuizBank alphabetQuizBank);
  void QuizPanelManager_QuizSelect();
  void ReSetQuizTimer() { StartRoutine(OnQuizStartWithTimer()); }

  // Both answer whether a question was sent.
  bool MakeAlphabetQuiz();
  bool MakeQuiz();

  void OnSendQuizData(const Quiz& quiz) const { SendQuizData.Invoke(quiz); }
  void OnQuizPrepare() const { QuizPrepare.Invoke(); }
  void OnQuizStart() const { QuizStart.Invoke(); }
  void OnQuizDone() const { QuizDone.Invoke(); }
  void OnCountQuizProgress(int answered) const { CountQuizProgress.Invoke(answered); }

  // The questions answered so far.
  static inline int QuizIndex = 0;

  float _quizStartTime = 3;
  float _quizDoneTime = 3;
  int _quizCount = 3;
  engine::Event<const Quiz&> SendQuizData;
  engine::Event<> QuizPrepare, QuizStart, QuizDone;
  engine::Event<int> CountQuizProgress;

 private:
  void Reset(std::shared_ptr<QuizBank> quizBank);
  void InitializeQuizDataList() { _quizCorrectDataList = _quizBank->QuizDataList; }
  void InitializeAlphabetQuizDataList();
  ButtonType DrawCountedSide();
  engine::Routine OnQuizStartWithTimer() { return MakeQuiz() ? Announce() : OnQuizDoneWithTimer(); }
  engine::Routine OnAlphabetQuizStartWithTimer() { return MakeAlphabetQuiz() ? Announce() : OnQuizDoneWithTimer(); }
  engine::Routine Announce();
  engine::Routine OnQuizDoneWithTimer();

  std::shared_ptr<QuizBank> _quizBank;
  AlphabetQuizBank _alphabetQuizBank;
  QuizItems _quizCorrectDataList;
  QuizItems _alphabetCorrectQuizDataList;
  QuizItems _alphabetInCorrectQuizDataList;
  // Unset in a word quiz, which withholds no item.
  std::optional<int> _alphabetQuizCorrectIndex;
  int _rBtnCount = 0;
  int _lBtnCount = 0;
};

}  // namespace GFNE::Game::Quiz
