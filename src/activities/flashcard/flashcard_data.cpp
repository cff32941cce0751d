/*
 * Turns a JSON asset into lists of sprites and card templates, and serves the pictures for one
 * content type. The alphabet list is stored flat and cut into runs of `AlphabetImgNum`; the other
 * types return their whole list. The lists are filled once, in the constructor, and callers get
 * copies of the pictures.
 */
#include "activities/flashcard/flashcard_data.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace TheTolvenzaCompany::Flashcard {

FlashcardData::FlashcardData(const engine::Json& json)
    : topicBgs(engine::Assets::Sprites(json["topicBgs"])),
      alphabetSprites(engine::Assets::Sprites(json["alphabetSprites"])),
      colorSprites(engine::Assets::Sprites(json["colorSprites"])),
      clothesSprites(engine::Assets::Sprites(json["clothesSprites"])),
      foodSprites(engine::Assets::Sprites(json["foodSprites"])) {
  for (const auto& key : json["flashcardCtrls"].Texts())
    flashcardCtrls.push_back(engine::Assets::Get<engine::Template>(key));
}

FlashcardData::ContentType FlashcardData::ReadContentType(const engine::Json& field) {
  // A number is cast unchecked and anything missing falls back to 0; `GetContentSprite` answers a
  // number outside the enum with an empty list.
  if (!field.IsText()) return static_cast<ContentType>(field.IntOr(0));
  // The order must match `ContentType`: "clothes" is found at 2, and an unknown name gives 4,
  // which no case handles.
  constexpr std::array kNames{"alphabet", "color", "clothes", "food"};
  return static_cast<ContentType>(std::ranges::find(kNames, field.Text()) - kNames.begin());
}

std::vector<engine::Sprite> FlashcardData::GetContentSprite(ContentType type, int alphabetIndex) const {
  switch (type) {
    case ContentType::alphabet:
      return GetAlphabetSprites(alphabetIndex);
    case ContentType::color:
      return colorSprites;
    case ContentType::clothes:
      return clothesSprites;
    case ContentType::food:
      return foodSprites;
  }
  return {};
}

std::vector<engine::Sprite> FlashcardData::GetAlphabetSprites(int alphabetIndex) const {
  // The division drops an incomplete last run: 10 sprites make 2 letters, so index 2 is refused.
  if (alphabetIndex < 0 || alphabetIndex >= std::ssize(alphabetSprites) / AlphabetImgNum) {
    engine::Log::Error("[Exception] no flashcard pictures for letter ", alphabetIndex);
    return {};
  }
  // Letter 3 takes the sprites 12 to 15.
  const auto first = alphabetSprites.begin() + alphabetIndex * AlphabetImgNum;
  return {first, first + AlphabetImgNum};
}

}  // namespace TheTolvenzaCompany::Flashcard
