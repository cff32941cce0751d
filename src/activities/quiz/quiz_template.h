#pragma once

namespace TheTolvenzaCompany::Quiz {

// The data types, and the templates "quiz" and "quiz_alphabet".
void RegisterQuiz();

}  // namespace TheTolvenzaCompany::Quiz
