/*
 * Reads banks of picture words from JSON and draws from them at random. A right answer leaves the
 * pool it came from, while a wrong one is drawn from a copy and stays available. Both draws report
 * an exhausted list as null, which `QuizMaker` takes as the end of the quiz.
 */
#include "activities/quiz/quiz_data.h"

#include "engine/core/random.h"

namespace GFNE::Game::Quiz {

using namespace engine;

QuizBank::QuizBank(const Json& json) {
  for (const Json& item : json["QuizDataList"].Items()) {
    QuizDataList.push_back(std::make_shared<QuizData>(
        QuizData{item["Index"].Int(), Sprite::Named(item["QuizImage"].TextOr()), item["Word"].Text(),
                 item["SoundClipName"].TextOr(), ReadIndexes(item["IncorrectExclusion"])}));
  }
}

std::vector<int> ReadIndexes(const Json& numbers) {
  std::vector<int> indexes;
  for (const Json& number : numbers.Items()) indexes.push_back(number.Int());
  return indexes;
}

QuizBankList ReadBanks(const Json& banks) {
  QuizBankList list;
  for (const Json& bank : banks.Items()) list.push_back(std::make_shared<QuizBank>(bank));
  return list;
}

QuizItem TakeAnswer(QuizItems& pool) {
  if (pool.empty()) return nullptr;
  // This has to be a copy: a reference into the pool would not survive the erase.
  const QuizItem answer = Random::Pick(pool);
  std::erase(pool, answer);
  return answer;
}

QuizItem DrawWrongAnswer(QuizItems candidates, const QuizItem& answer) {
  std::erase_if(candidates, [&](const QuizItem& item) {
    // Identity rules out the answer itself, and its list rules out the rest: an answer that
    // excludes 4 and 7 drops the items with those indexes.
    return item == answer || std::ranges::count(answer->IncorrectExclusion, item->Index) > 0;
  });
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

ButtonType DrawSide() { return Random::Range(0, 2) == 1 ? ButtonType::Left : ButtonType::Right; }

}  // namespace GFNE::Game::Quiz
