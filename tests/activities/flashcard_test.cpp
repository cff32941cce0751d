/*
 * Plays a flashcard lesson with topics of different lengths and checks the picture and the size of
 * the topic button.
 */
#include "engine/widgets/image.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;

struct TopicLook {
  std::string topic;
  // Empty for the button's own look.
  std::string background;
};

void PrintTo(const TopicLook& look, std::ostream* out) { *out << look.topic; }

class FlashcardTopic : public GameTest, public testing::WithParamInterface<TopicLook> {};

// The look goes by letters, not by the bytes that spell them.
TEST_P(FlashcardTopic, ShortAndLongTopicsGetTheirOwnLook) {
  Json data = LessonData("lesson_10_0");
  data.Set("topic", GetParam().topic);
  Play(data);
  const Ref<Object> button = Find("TopicBtn");
  const bool own = GetParam().background.empty();
  EXPECT_EQ(button->Get<Image>()->GetSprite().Key(), own ? "ui/pill_green" : GetParam().background);
  EXPECT_EQ(button->Size(), own ? Vec2(560, 205) : Vec2(414, 205));
}

// "Año" has 3 letters but 4 bytes in UTF-8, and "Canción" 7 letters but 8 bytes. Counted in bytes,
// the first would look like "Food" and the second like "Clothing", so these two catch a wrong
// count.
INSTANTIATE_TEST_SUITE_P(Topics, FlashcardTopic,
                         testing::Values(TopicLook{"Ee", "ui/pill_orange"}, TopicLook{"Año", "ui/pill_orange"},
                                         TopicLook{"Food", ""}, TopicLook{"Canción", ""},
                                         TopicLook{"Clothing", "ui/pill_blue"}));

}  // namespace
