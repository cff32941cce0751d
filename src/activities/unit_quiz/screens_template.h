#pragma once

#include "activities/unit_quiz/unit_quiz_match.h"
#include "engine/objects/node.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// All that comes before the match, with its components. Answers the empty play area.
engine::Node BuildScreens(engine::Node root, UnitQuizType type);
// The question panel and the countdown, on a canvas of the play area. Answers that canvas.
engine::Node BuildQuestions(engine::Node root, engine::Node play, engine::Ref<UnitQuizMatch> match, UnitQuizType type);

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
