/*
 * Turns the activity's JSON into the question banks of a unit quiz. The game manager fetches them
 * through the shared pointer and passes them on to the question maker and the sound manager.
 */
#pragma once

#include "activities/quiz/quiz_data.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::UnitQuiz {

using GFNE::Game::Quiz::ButtonType;
using GFNE::Game::Quiz::Quiz;
using GFNE::Game::Quiz::QuizBankList;
using GFNE::Game::Quiz::QuizItems;

struct UnitQuizBank final : engine::DataAsset {
  explicit UnitQuizBank(const engine::Json& json);

  std::vector<engine::AudioClip> QuestionVoices() const;

  // Questions come from the first bank of these three, and from the first three of the last.
  QuizBankList TopicWordQuizBanks;
  QuizBankList GFNQuizBanks;
  QuizBankList MotherGooseQuizBanks;
  // Needs at least three entries, since the maker takes indexes 0 to 2.
  QuizBankList ABCQuizBanks;
};

class UnitQuizContentData final : public BaseActivityData {
 public:
  explicit UnitQuizContentData(const engine::Json& json)
      : BaseActivityData(json),
        _quizBank(json.Has("quizBank") ? std::make_shared<UnitQuizBank>(json["quizBank"]) : nullptr) {}

  // Null when the JSON has no "quizBank" key, so test it before use.
  const std::shared_ptr<UnitQuizBank>& GetUnitQuizBank() const { return _quizBank; }

 private:
  std::shared_ptr<UnitQuizBank> _quizBank;
};

}  // namespace TheTolvenzaCompany::UnitQuiz
