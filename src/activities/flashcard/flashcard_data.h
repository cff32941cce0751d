#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/json.h"
#include "engine/drawing/sprite.h"
#include "engine/objects/template.h"

namespace TheTolvenzaCompany::Flashcard {

// The word pictures of the flashcards, which the maze shows too. A picture is named "img_" and its word.
class FlashcardData final : public engine::DataAsset {
 public:
  enum class ContentType { alphabet, color, clothes, food };
  static constexpr int AlphabetImgNum = 4;

  explicit FlashcardData(const engine::Json& json);

  // Reads a content type given by name or by number.
  static ContentType ReadContentType(const engine::Json& field);

  // Empty for an unknown type or letter. Only `alphabet` looks at the letter index.
  std::vector<engine::Sprite> GetContentSprite(ContentType type, int alphabetIndex) const;
  std::vector<engine::Sprite> GetAlphabetSprites(int alphabetIndex) const;
  // For a short topic, and for a long one.
  const std::vector<engine::Sprite>& GetTopicBgs() const { return topicBgs; }
  // A card template for each card colour.
  const std::vector<engine::Template>& GetFlashcardCtrls() const { return flashcardCtrls; }

 private:
  std::vector<engine::Sprite> topicBgs;
  std::vector<engine::Template> flashcardCtrls;
  std::vector<engine::Sprite> alphabetSprites;
  std::vector<engine::Sprite> colorSprites;
  std::vector<engine::Sprite> clothesSprites;
  std::vector<engine::Sprite> foodSprites;
};

}  // namespace TheTolvenzaCompany::Flashcard
