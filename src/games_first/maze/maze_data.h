/*
 * Reads one maze activity from its JSON: the names of the mazes to choose from, the flashcard set
 * with its content type, and an alphabet index. GetMaze draws afresh on each call, so a caller
 * that needs the same maze again must keep the result.
 */
#pragma once

#include "activities/flashcard/flashcard_data.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Game::Maze {

class MazeData final : public BaseActivityData {
 public:
  using FlashcardData = Flashcard::FlashcardData;

  explicit MazeData(const engine::Json& json)
      : BaseActivityData(json),
        mazeCtrls(json["mazeCtrls"].Texts()),
        flashcardData(engine::Assets::Data<FlashcardData>(json["flashcardData"])),
        type(FlashcardData::ReadContentType(json["contentType"])),
        alphabetIndex(json["alphabetIndex"].Int()) {}

  // One of the mazes, at random.
  engine::Template GetMaze() const { return engine::Assets::Get<engine::Template>(engine::Random::Pick(mazeCtrls)); }
  // Dereferenced without a check, so the lookup in the constructor must have found the set.
  const FlashcardData& GetFlashcardData() const { return *flashcardData; }
  FlashcardData::ContentType GetContentType() const { return type; }
  int GetAlphabetIndex() const { return alphabetIndex; }

 private:
  std::vector<std::string> mazeCtrls;
  std::shared_ptr<FlashcardData> flashcardData;
  FlashcardData::ContentType type;
  int alphabetIndex;
};

}  // namespace TheTolvenzaCompany::Game::Maze
