/*
 * Checks how a spoken answer is judged against a card's text, and that parsed lesson data keeps
 * the activity's kind apart from each card's. The judge is static and runs over a table without
 * the engine; the data test uses the engine fixture.
 */
#include <gtest/gtest.h>

#include "ai/speaking/ai_speaking_data.h"
#include "ai/speaking/gubblefin_ai_supporter.h"
#include "tests/support/engine_test.h"

namespace {

using namespace TheTolvenzaCompany::Activity::AISpeaking;

TEST(SpeakingJudge, ASentenceNeedsAllItsWordsAndAWordCardItsWholeWords) {
  using enum AIQuizType;
  // An Ebook sentence may come in another order and with extra words, while a FlashCard text must
  // appear as whole words in its own order, so "cream ice" fails. Letter case does not count, and
  // a text without words is not matched by a blank answer.
  const std::tuple<AIQuizType, const char*, const char*, bool> cases[] = {
      {Ebook, "I like apples.", "yes, Apples I like", true},
      {Ebook, "I like apples.", "I like apple", false},
      {Ebook, "It's red!", "it is red", false},
      {Ebook, "...", " \t", false},
      {FlashCard, "cat", "Cat", true},
      {FlashCard, "cat", "a cat!", true},
      {FlashCard, "cat", "ca t", false},
      {FlashCard, "x-ray", "X-ray", true},
      {FlashCard, "ice cream", "an ice cream, please", true},
      {FlashCard, "ice cream", "cream ice", false},
      // Course words that hold another one.
      {FlashCard, "key", "donkey", false},
      {FlashCard, "apple", "pineapple", false},
      {FlashCard, "sun", "sunglasses", false},
      {FlashCard, "glasses", "sunglasses", false},
      {FlashCard, "ant", "elephant", false},
      {FlashCard, "cat", "concatenate", false},
  };
  for (const auto& [type, text, answer, right] : cases) {
    EXPECT_EQ(GubblefinAISupporter::IsCorrectAnswer(answer, {.Text = text, .Type = type}), right) << answer;
  }
}

using SpeakingData = EngineTest;

// The activity's kind chooses the card layout; each card's own kind chooses how it is judged.
TEST_F(SpeakingData, EachCardKeepsItsOwnJudgingRule) {
  // The first card's kind differs from the activity's, so a card that took over the activity's
  // kind would show up.
  const AISpeakingData data(engine::Json::Parse(R"({"contentType": "Ebook", "quiz": [
      {"Text": "cat", "Thumbnail": "", "Sound": "", "Type": "FlashCard"},
      {"Text": "I see the cat.", "Thumbnail": "", "Sound": "", "Type": "Ebook"}],
      "correctFxEffects": [], "correctParticleEffect": "", "wrongParticleEffect": ""})"));
  // Stops the test here on a wrong count, because the lines below index both cards.
  ASSERT_EQ(data.Quiz().size(), 2u);
  EXPECT_EQ(data.ContentType(), AIQuizType::Ebook);
  EXPECT_EQ(data.Quiz()[0].Type, AIQuizType::FlashCard);
  EXPECT_EQ(data.Quiz()[1].Type, AIQuizType::Ebook);
}

}  // namespace
