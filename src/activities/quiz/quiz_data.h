#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/json.h"
#include "engine/drawing/sprite.h"

namespace GFNE::Game::Quiz {

struct QuizData final {
  int Index = 0;
  engine::Sprite QuizImage;
  std::string Word;
  std::string SoundClipName;
  // The `Index` of each item that this word could also name.
  std::vector<int> IncorrectExclusion;
};

// Items are told apart by identity.
using QuizItem = std::shared_ptr<const QuizData>;
using QuizItems = std::vector<QuizItem>;

struct QuizBank final : engine::DataAsset {
  explicit QuizBank(const engine::Json& json);

  QuizItems QuizDataList;
};

using QuizBankList = std::vector<std::shared_ptr<QuizBank>>;

enum class ButtonType { None, Right, Left };

// One question. `Type` is the side of the right answer.
class Quiz final {
 public:
  Quiz(QuizItem correct, QuizItem incorrect, ButtonType type)
      : _correctQuizData(std::move(correct)), _incorrectQuizData(std::move(incorrect)), _type(type) {}

  const QuizData& CorrectQuizData() const { return *_correctQuizData; }
  const QuizData& IncorrectQuizData() const { return *_incorrectQuizData; }
  ButtonType Type() const { return _type; }
  const QuizData& On(ButtonType side) const { return side == _type ? CorrectQuizData() : IncorrectQuizData(); }

 private:
  QuizItem _correctQuizData;
  QuizItem _incorrectQuizData;
  ButtonType _type;
};

std::vector<int> ReadIndexes(const engine::Json& numbers);
QuizBankList ReadBanks(const engine::Json& banks);

// Takes a random item out of the pool; null when that is empty.
QuizItem TakeAnswer(QuizItems& pool);
// A random candidate that is neither the answer nor excluded by it; null when there is none.
QuizItem DrawWrongAnswer(QuizItems candidates, const QuizItem& answer);
ButtonType DrawSide();

}  // namespace GFNE::Game::Quiz
