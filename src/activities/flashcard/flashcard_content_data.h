#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/flashcard/flashcard_data.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/drawing/sprite.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Flashcard {

class FlashcardContentData final : public BaseActivityData {
 public:
  explicit FlashcardContentData(const engine::Json& json)
      : BaseActivityData(json),
        flashcardData(engine::Assets::Data<FlashcardData>(json["flashcardData"])),
        topic(json["topic"].TextOr()),
        contentType(FlashcardData::ReadContentType(json["contentType"])),
        alphabetIndex(json["alphabetIndex"].IntOr(0)),
        cardColorIndex(json["cardColorIndex"].IntOr(0)) {}

  std::vector<engine::Sprite> GetContentSprite() const {
    return flashcardData->GetContentSprite(contentType, alphabetIndex);
  }
  const std::shared_ptr<FlashcardData>& GetFlashcardData() const { return flashcardData; }
  const std::string& GetTopicString() const { return topic; }
  int GetAlphabetIndex() const { return alphabetIndex; }
  int GetCardColorIndex() const { return cardColorIndex; }

 private:
  std::shared_ptr<FlashcardData> flashcardData;
  std::string topic;
  FlashcardData::ContentType contentType;
  int alphabetIndex;
  int cardColorIndex;
};

}  // namespace TheTolvenzaCompany::Flashcard
