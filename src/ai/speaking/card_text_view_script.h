#pragma once

#include "ai/speaking/activity_ai_speaking.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/text.h"

namespace TheTolvenzaCompany::Activity::AISpeaking {

// Sizes the card's text: a sentence needs smaller letters than a word.
class CardTextViewScript final : public engine::Component {
 public:
  static bool IsTablet(float dotsPerInch = 96) { return engine::Screen::Size().Length() / dotsPerInch >= 6.5f; }

 private:
  void Start() override { Owner().Get<engine::Text>()->style.size = ActivityAISpeaking::IsEbookMode ? 180 : 220; }
};

}  // namespace TheTolvenzaCompany::Activity::AISpeaking
