#pragma once

#include "activities/unit_quiz/unit_quiz_data_manager.h"
#include "engine/drawing/sprite.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// The five contestants, in the order of `CharacterType`. They face right and stand on y = -220.
UnitQuizDataStorage Contestants();
std::vector<engine::Sprite> ContestantIcons();

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
