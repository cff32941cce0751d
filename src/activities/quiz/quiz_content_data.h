/*
 * Holds the settings of one quiz lesson, read from JSON in a single pass: the word bank, the
 * letter banks, the scenery and the sounds, which `QuizGameMgr` checks and then passes on to the
 * maker, the movement and the sound manager.
 */
#pragma once

#include "activities/quiz/quiz_background_move_setting.h"
#include "activities/quiz/quiz_sound_data.h"
#include "engine/assets/assets.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Quiz {

using GFNE::Game::Quiz::QuizBackgroundMoveSetting;
using GFNE::Game::Quiz::QuizBank;
using GFNE::Game::Quiz::QuizSoundData;

// The value is also the position of the letter's bank in `QuizBanks`, so C reads bank 2.
// Reordering the names would shift the letters against their banks.
enum class AlphabetTheme { A, B, C, D, E, F, G, H, I };

struct AlphabetQuizBank final {
  AlphabetTheme AlphabetQuizType = AlphabetTheme::A;
  // One for each letter, in the order of `AlphabetTheme`.
  GFNE::Game::Quiz::QuizBankList QuizBanks;
};

class QuizContentData final : public BaseActivityData {
 public:
  // Without a `quizBank` the pointer stays null, and `QuizGameMgr::InitGame` throws on it. Without
  // an `alphabetQuizType` the letter is 0, which is A.
  explicit QuizContentData(const engine::Json& json)
      : BaseActivityData(json),
        _quizBank(json.Has("quizBank") ? std::make_shared<QuizBank>(json["quizBank"]) : nullptr),
        _alphabetQuizBank{static_cast<AlphabetTheme>(json["alphabetQuizType"].IntOr(0)),
                          GFNE::Game::Quiz::ReadBanks(json["letterBanks"])},
        _quizBackgroundMoveData(engine::Assets::Data<QuizBackgroundMoveSetting>(json["backgroundMoveData"])),
        _quizSoundData(std::make_shared<QuizSoundData>(json["quizSoundData"])) {}

  const std::shared_ptr<QuizBank>& GetQuizBank() const { return _quizBank; }
  const AlphabetQuizBank& GetAlphabetQuizBank() const { return _alphabetQuizBank; }
  const std::shared_ptr<QuizBackgroundMoveSetting>& GetBackgroundMoveData() const { return _quizBackgroundMoveData; }
  const std::shared_ptr<QuizSoundData>& GetQuizSoundData() const { return _quizSoundData; }

 private:
  std::shared_ptr<QuizBank> _quizBank;
  AlphabetQuizBank _alphabetQuizBank;
  std::shared_ptr<QuizBackgroundMoveSetting> _quizBackgroundMoveData;
  std::shared_ptr<QuizSoundData> _quizSoundData;
};

}  // namespace TheTolvenzaCompany::Quiz
