/*
 * Pins down the order in which videos follow one another in the list of the current contents
 * language, and the screen width at which a clip's key changes from pad to phone.
 */
#include "activities/video/video_play_info.h"

#include "engine/runtime/screen.h"
#include "foundation/language/kw_language_manager.h"
#include "tests/support/engine_test.h"

namespace {

class VideoPlayInfoTest : public EngineTest {};

TEST_F(VideoPlayInfoTest, GoesRoundTheListOfTheContentsLanguage) {
  EXPECT_EQ(VideoPlayInfo::SetNextPlayID(true), "video_fruittrans");
  EXPECT_EQ(VideoPlayInfo::SetNextPlayID(false), "video_fruitjuice");
  Kestrowind::Util::KWLanguageManager::SetContentsLanguage(engine::SystemLanguage::Spanish);
  EXPECT_EQ(VideoPlayInfo::SetNextPlayID(false), "video_icecreamtruck");
  EXPECT_EQ(VideoPlayInfo::SetNextPlayID(false), "video_yeszubo");
}

TEST_F(VideoPlayInfoTest, AnExactSixteenToNineScreenIsAPhone) {
  Kestrowind::Util::KWLanguageManager::SetContentsLanguage(engine::SystemLanguage::English);
  // At a height of 1080, 16:9 is 1080 * 16 / 9 = 1920 wide, so 1919 is still a pad.
  for (const auto& [width, key] : {std::pair{1440, "a_pad_en"}, {1919, "a_pad_en"}, {1920, "a_phone_en"}}) {
    engine::Screen::Resize(width, 1080);
    EXPECT_EQ(VideoPlayInfo::ClipKey("a"), key) << width;
  }
}

}  // namespace
