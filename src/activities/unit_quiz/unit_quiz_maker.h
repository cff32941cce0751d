#pragma once

#include "activities/unit_quiz/unit_quiz_content_data.h"
#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// Makes questions without end, from the four kinds of bank in turn.
class UnitQuizMaker final : public engine::Component {
 public:
  void Initialize(const UnitQuizBank& bank);
  void MakeQuiz(float seconds = 0) { StartRoutine(PrepareQuizList(seconds)); }
  engine::Routine PrepareQuizList(float seconds);
  void OnQuizMakeDone(const Quiz& quiz) const { QuizMakeDone.Invoke(quiz); }

  engine::Event<const Quiz&> QuizMakeDone;

 private:
  static constexpr int kAbcKind = 3;
  static constexpr int kAbcBanks = 3;

  struct Pool {
    QuizItems all;
    QuizItems notYetAsked = {};
  };

  void GenerateQuiz(int bankNumber);

  // One for each kind, and then the further ABC banks.
  std::vector<Pool> _pools;
  int _quizType = 0;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
