/*
 * Opens a song lesson while a stub server answers the request for the video, and checks what the
 * player and the pop-ups make of the reply. The fixture points the content root at the stub, a
 * test sets the answer, and only then is the song opened, because opening it is what leads to the
 * request.
 */
#include "activities/video/media_player_ui.h"
#include "engine/assets/assets.h"
#include "engine/storage/settings.h"
#include "engine/video/video_player.h"
#include "lessons/navigation/activity_navigator.h"
#include "tests/support/app_test.h"
#include "tests/support/stub_server.h"

namespace {

using namespace engine;
using TheTolvenzaCompany::Song::MediaPlayerUI;

struct VideosReply {
  std::string name;
  StubServer::Answer answer;
  // Whether the player is given the address and the cookie.
  bool opens;
};

void PrintTo(const VideosReply& reply, std::ostream* out) { *out << reply.name; }

class SongSceneTest : public AppTest, public testing::WithParamInterface<VideosReply> {
 protected:
  SongSceneTest() { Settings::Set("content_test_root", server.Root()); }

  // Returns once the player's controls exist, which may be before the reply has been dealt with;
  // the tests wait for that themselves.
  void OpenTheSong() {
    const auto song = Assets::Data<BaseActivityData>(Assets::Get<Json>("lesson_16_2"));
    _1_Activity::Framework::Common::ActivityNavigator::Instance()->StartActivity(song, false);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindOfType<MediaPlayerUI>()); }));
  }

  StubServer server;
};

TEST_P(SongSceneTest, AFailedOrUnsafeReplyShowsTheErrorInsteadOfLoadingForEver) {
  server.Set("/api/videos", GetParam().answer);
  OpenTheSong();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find("popup_error(Clone)")); }, 10));
  EXPECT_FALSE(Find("popup_loading(Clone)"));
  // The headers stay empty exactly when the reply was turned down before the player got it.
  EXPECT_EQ(FindOfType<VideoPlayer>()->headers.empty(), !GetParam().opens);
  // Takes the line out of the log if it is there; its absence is no failure.
  TakeLogged("SongPlayer MediaPlayer Error");
}

std::string Reply(const std::string& url, const std::string& policy) {
  return Json::Object({{"url", url}, {"policy", policy}, {"key_pair_id", "k"}, {"signature", "s"}}).Dump();
}

// Nothing is expected to listen on port 1 of this machine, so the last reply is accepted and fails
// only in the player, while the others are stopped earlier.
INSTANTIATE_TEST_SUITE_P(
    Replies, SongSceneTest,
    testing::Values(VideosReply{"refused", {.body = "no", .status = 500}, false},
                    VideosReply{"a file", {Reply("file:///etc/passwd", "p")}, false},
                    VideosReply{"another header", {Reply("https://127.0.0.1:1/a.mp4", "p\r\nHost: x")}, false},
                    VideosReply{"a web address that fails", {Reply("http://127.0.0.1:1/a.mp4", "p")}, true}));

// A plain test on the parameterised fixture: it runs once and must not call GetParam.
TEST_F(SongSceneTest, ShowsNoDebugPanel) {
  server.Set("/api/videos", {Reply("http://127.0.0.1:1/a.mp4", "p")});
  OpenTheSong();
  StepSeconds(2);
  EXPECT_FALSE(FindOfType<MediaPlayerUI>()->Owner().FindBelow("debug"));
  TakeLogged("SongPlayer MediaPlayer Error");
}

}  // namespace
