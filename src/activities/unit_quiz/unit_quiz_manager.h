#pragma once

#include "activities/unit_quiz/unit_quiz_content_data.h"
#include "engine/objects/component.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

enum class UnitQuizType { RunGame, FightGame };

// What the question panel knows of a theme.
class UnitQuizManager : public engine::Component {
 public:
  virtual void DetermineIsCorrect(ButtonType /*userClickBtnType*/) {}
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
