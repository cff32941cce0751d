/*
 * Reads the four groups of quiz banks from JSON and lists the voices of their questions.
 */
#include "activities/unit_quiz/unit_quiz_content_data.h"

namespace TheTolvenzaCompany::UnitQuiz {

using namespace engine;

using GFNE::Game::Quiz::ReadBanks;

UnitQuizBank::UnitQuizBank(const Json& json)
    : TopicWordQuizBanks(ReadBanks(json["TopicWordQuizBanks"])),
      GFNQuizBanks(ReadBanks(json["GFNQuizBanks"])),
      MotherGooseQuizBanks(ReadBanks(json["MotherGooseQuizBanks"])),
      ABCQuizBanks(ReadBanks(json["ABCQuizBanks"])) {}

// Goes through the groups in a fixed order and adds one voice per item, so a word found in two
// banks is listed twice.
std::vector<AudioClip> UnitQuizBank::QuestionVoices() const {
  std::vector<AudioClip> voices;
  for (const QuizBankList* banks : {&TopicWordQuizBanks, &GFNQuizBanks, &MotherGooseQuizBanks, &ABCQuizBanks}) {
    for (const auto& bank : *banks) {
      for (const auto& item : bank->QuizDataList) voices.push_back(Word{item->SoundClipName}.Voice());
    }
  }
  return voices;
}

}  // namespace TheTolvenzaCompany::UnitQuiz
