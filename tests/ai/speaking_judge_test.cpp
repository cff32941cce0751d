#include <gtest/gtest.h>

#include "ai/speaking/gubblefin_ai_supporter.h"

namespace {

using namespace TheTolvenzaCompany::Activity::AISpeaking;

TEST(SpeakingJudge, ASentenceNeedsAllItsWordsAndAWordOnlyItsLetters) {
  using enum AIQuizType;
  const std::tuple<AIQuizType, const char*, const char*, bool> cases[] = {
      {Ebook, "I like apples.", "yes, Apples I like", true},
      {Ebook, "I like apples.", "I like apple", false},
      {Ebook, "It's red!", "it is red", false},
      {Ebook, "...", " \t", false},
      {FlashCard, "cat", "ConCATenate", true},
      {FlashCard, "cat", "ca t", false},
  };
  for (const auto& [type, text, answer, right] : cases) {
    EXPECT_EQ(GubblefinAISupporter::IsCorrectAnswer(answer, {.Text = text, .Type = type}), right) << answer;
  }
}

}  // namespace
