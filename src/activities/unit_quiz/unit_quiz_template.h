#pragma once

namespace TheTolvenzaCompany::UnitQuiz {

// The data type, and the templates "unit_quiz_race" and "unit_quiz_fight".
void RegisterUnitQuiz();

}  // namespace TheTolvenzaCompany::UnitQuiz
