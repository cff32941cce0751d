/*
 * Tests the shell's services: ads, downloads, push topics, reminders, remote values, the dynamic
 * link and permissions. Most tests use a fixture that starts the app on a device holding a link,
 * call a service, step the app forward and then read the result from preferences, files, the
 * system store or the service itself. The choice of push topics is a plain function and is tested
 * without an app.
 */
#include <filesystem>

#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "platform/device/system_store.h"
#include "platform/permissions/permissions.h"
#include "platform/system_ui/dialogs.h"
#include "shell/ads/ad_manager.h"
#include "shell/analytics/kw_firebase_dynamic_link_reciver.h"
#include "shell/downloads/kw_contents_downloader.h"
#include "shell/permissions/kw_permission_operator.h"
#include "shell/push/kw_fcm_topics_register.h"
#include "shell/push/push_notification_manager.h"
#include "shell/remote_config/kw_firebase_remote_config_manager.h"
#include "shell/shell.h"
#include "tests/support/app_test.h"
#include "tests/support/stub_server.h"

namespace Kestrowind::Util {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class ShellServicesTest : public AppTest {
 protected:
  ShellServicesTest() : AppTest({.device = {.link = "https://links.example/lesson"}}) {}

  // One counted chance for an ad, whose flow adds to `wentOn`.
  void AdChance() {
    // The count goes up first, because CheckAdsCount then decides whether this very chance shows
    // an ad.
    const auto ads = AdManager::Instance();
    ads->IncreaseAdsCount();
    ads->ShowInterstitialThen(ads->CheckAdsCount(), [this] { ++wentOn; });
    Step(3);
  }

  int wentOn = 0;
};

TEST_F(ShellServicesTest, EveryFifthChanceShowsAnAdAndTheFlowGoesOnAfterIt) {
  for (int chance = 1; chance <= 10; ++chance) {
    AdChance();
    ASSERT_EQ(static_cast<bool>(Find("Interstitial")), chance % 5 == 0) << chance;
    if (chance % 5 != 0) continue;
    // The flow waits behind the ad. At chance 5 only four have gone on, and the fifth follows when
    // the ad is closed.
    EXPECT_EQ(wentOn, chance - 1);
    Shot("interstitial");
    Press("picture/close");
  }
  EXPECT_EQ(wentOn, 10);
  // Both ads must leave the time running at its normal speed.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellServicesTest, TheFlowGoesOnWhenAnAdFailsToOpenOrHasNoUnit) {
  // This dialog keeps the ad of the fifth chance from opening, and the flow must go on all the
  // same.
  platform::Dialogs::Open("", "in the way", {"OK"});
  for (int chance = 0; chance < 5; ++chance) AdChance();
  EXPECT_TRUE(TakeLogged("failed to open"));
  EXPECT_EQ(wentOn, 5);

  Restart();
  Settings::Set("ad_android_interstitial", "");
  for (int chance = 0; chance < 5; ++chance) AdChance();
  // The counter belongs to the test and not to the app, so it runs on across the restart: 5 and 5
  // make 10.
  EXPECT_EQ(wentOn, 10);
}

TEST_F(ShellServicesTest, TheDownloaderKeepsWholeFilesInsideItsFolder) {
  StubServer server;
  // The answer "film" has four bytes, which is the size that the list gives for the good entries.
  for (const char* path : {"/a.mp4", "/a./b"}) server.Set(path, {"film"});
  server.Set("/cut.mp4", {"film", 200, StubServer::Answer::Manner::CutShort});
  auto& list = Patcher::KWPatchDataContainer::lstDLCInfo;
  // Only entry 12 may be stored. Entry 13 is for another language, 14 has a checksum that would
  // lead out of the folder, 15 has a slash after the last dot of its address, 16 is cut short by
  // the server, and 17 claims a size of 2 to the power of 63, which no signed 64-bit number can
  // hold.
  list = {{12, 4, "EN", "a1", server.Root() + "/a.mp4"},       {13, 4, "KO", "a1", server.Root() + "/a.mp4"},
          {14, 4, "EN", "/../../x", server.Root() + "/a.mp4"}, {15, 4, "EN", "a1", server.Root() + "/a./b"},
          {16, 4, "EN", "a1", server.Root() + "/cut.mp4"},     {17, 1ull << 63, "EN", "a1", server.Root() + "/a.mp4"}};
  const auto downloader = KWContentsDownloader::Instance();
  const auto stored = [&] {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataDir + "/my_app_data")) {
      if (file.is_regular_file()) names.insert(file.path().filename());
    }
    return names;
  };

  downloader->RunDownloadContents(SystemLanguage::English);
  Step(30);
  // Entry 12 leaves two files: the film, and a second one whose name carries the checksum a1.
  EXPECT_EQ(stored(), (std::set<std::string>{"12_EN.mp4", "12_EN_a1_.bin"}));
  // The entries that failed leave a reason, although entry 12 arrived whole.
  EXPECT_NE(downloader->GetDownloadFaildReason(), "");
  EXPECT_FALSE(downloader->IsDownloadRequestFile(12, SystemLanguage::English));

  // A new checksum makes the stored film outdated. Both of its files are removed, and it has to be
  // requested again.
  list[0].checksum = "b2";
  downloader->SettingDownloadInfo(list, dataDir + "/my_app_data");
  EXPECT_TRUE(downloader->IsDownloadRequestFile(12, SystemLanguage::English));
  EXPECT_TRUE(stored().empty());
}

// The routine is taken by value, so it lives as long as this coroutine does. The flag is only
// pointed to and has to outlive both.
Routine Flagged(Routine routine, bool* ended) {
  co_await routine;
  *ended = true;
}

TEST_F(ShellServicesTest, WaitingForAContentThatIsNotListedEndsAtOnce) {
  StubServer server;
  // The server never answers, so the download of content 12 is still under way while the test asks
  // for content 99.
  server.Set("/slow.mp4", {"", 200, StubServer::Answer::Manner::Silent});
  Patcher::KWPatchDataContainer::lstDLCInfo = {{12, 4, "EN", "a1", server.Root() + "/slow.mp4"}};
  const auto downloader = KWContentsDownloader::Instance();
  downloader->RunDownloadContents(SystemLanguage::English, 12);
  bool ended = false;
  downloader->StartRoutine(Flagged(downloader->RunDownloadContetnsAsync(SystemLanguage::English, 99), &ended));
  Step(2);
  EXPECT_TRUE(ended);
}

TEST(PushTopics, FollowLanguageCountryAndTimeZone) {
  // Each row gives the language, the country, the offset from UTC in seconds, and the topics.
  // Offsets are cut towards zero to whole hours: 19800 is 5.5 hours and gives tz_5, and -12600 is
  // -3.5 hours and gives tz_-3. The old codes iw and in become he and id. A region inside the
  // language stays apart from the country, as in lang_zh-SG with country_US.
  const std::tuple<const char*, const char*, int, std::string> rows[] = {
      {"zh", "TW", 28800, "lang_zh-Hant lang_cjk lang_zh-TW lang_zh country_TW tz_8"},
      {"zh-Hans-SG", "US", 0, "lang_zh-Hans lang_cjk lang_zh-SG lang_zh country_US tz_0"},
      {"iw", "IL", 19800, "lang_etc lang_he country_etc country_IL tz_5"},
      {"in", "ID", -12600, "lang_id country_ID tz_-3"},
      {"en-GB", "FR", 3600, "lang_en-GB lang_en country_FR tz_1"}};
  for (const auto& [language, country, offset, topics] : rows) {
    // Each space becomes " kw_" and the first prefix is put in front, so "lang_en country_FR"
    // turns into kw_lang_en and kw_country_FR.
    EXPECT_EQ(KWFCMTopicsRegister::WantedTopics(language, country, offset),
              Split("kw_" + Replace(topics + " appid_example.tolvenza.gubblefin", " ", " kw_"), ' '));
  }
}

TEST_F(ShellServicesTest, PushRegistrationChangesOnlyTheDifference) {
  // The preferences claim that two topics are registered already, but the system store knows
  // nothing of them.
  Prefs::SetInt("kw_topic_count", 2);
  Prefs::SetString("kw_topic_01", "kw_lang_ko");
  Prefs::SetString("kw_topic_02", "kw_lang_en");
  KWFCMTopicsRegister::InitUserInfoFCM();
  Step(30);
  EXPECT_TRUE(TakeLogged("Complete : 200") && TakeLogged("Unsubscribe topic : kw_lang_ko"));
  // The four are the topics that were added. kw_lang_en is wanted and was noted as registered, so
  // it is not sent again, and with it the preferences hold five.
  EXPECT_EQ(platform::SystemStore::Read("push_topics").Size(), 4u);
  EXPECT_EQ(Prefs::GetInt("kw_topic_count"), 5);
  EXPECT_EQ(Prefs::GetString("kw_topic_05"), "kw_lang_en");
}

TEST_F(ShellServicesTest, RemindersAreScheduledOnceForNineInTheMorning) {
  // In this notation the sign is reversed, so KST-9 means nine hours ahead of UTC.
  setenv("TZ", "KST-9", 1);
  tzset();
  const std::chrono::sys_days day{std::chrono::year(2030) / 12 / 31};
  // The clock in Korea shows 23:30 on 31 December, so the first reminder falls into the next year.
  Time::SetCalendar(day + 23h + 30min - 9h);
  PushNotificationManager().SettingBaseLocalNotification();
  // The second call must replace or keep the reminders of the first, or ten would be waiting.
  PushNotificationManager().SettingBaseLocalNotification();

  std::vector<double> daysAhead;
  // The Json is named in the loop's head so that it outlives the loop over its items.
  for (const Json waiting = platform::SystemStore::Read("notifications"); const Json& reminder : waiting.Items()) {
    // The sum is 1 only when fireTime counts the local clock's 09:00 on 1 January as it stands,
    // without a shift to UTC.
    daysAhead.push_back((std::chrono::seconds(reminder["fireTime"].Int64()) - day.time_since_epoch() - 9h) / 24.0h);
  }
  // The time zone belongs to the whole process, so it is put back for the tests that follow.
  unsetenv("TZ");
  tzset();
  EXPECT_EQ(daysAhead, (std::vector<double>{1, 3, 5, 7, 14}));
}

TEST_F(ShellServicesTest, StartingBringsRemoteValuesAndTheDynamicLink) {
  // The value has to be in place before the shell starts, and the second stepped below gives it
  // time to arrive.
  Settings::Set("remote_config", Json().Set("ads_frequency", 3));
  StartShell();
  StepSeconds(1);
  EXPECT_EQ(KWFirebaseRemoteConfigManager::GetIntValue("ads_frequency"), 3);
  // A key that the remote values do not hold gives 0.
  EXPECT_EQ(KWFirebaseRemoteConfigManager::GetIntValue("ads_library_frequency"), 0);
  EXPECT_EQ(KWFirebaseDynamicLinkReciver::GetDynamicURLString(), "https://links.example/lesson");
  KWFirebaseDynamicLinkReciver::SetRecivedDynamicLink(false);
  EXPECT_EQ(Prefs::GetString("isFirstOpenAppTime").size(), 14u);
}

TEST_F(ShellServicesTest, APermissionRevokedInTheSettingsCountsAsDenied) {
  const auto permissions = KWPermissionOperator::Instance();
  EXPECT_EQ(permissions->CheckPermission(PermissionType::Mic), PermissionState::ShouldAsk);
  // The request waits for an answer, so it runs as a routine while the test presses the button.
  permissions->StartRoutine(permissions->corPermissionRequest(PermissionType::Mic));
  Press("buttons/allow");
  EXPECT_EQ(permissions->CheckPermission(PermissionType::Mic), PermissionState::Granted);
  platform::Permissions::OpenSettingsPage();
  Press("card/microphone");
  // After a grant is taken back, the answer is Denied and not ShouldAsk as it was at the
  // beginning.
  EXPECT_EQ(permissions->CheckPermission(PermissionType::Mic), PermissionState::Denied);
}

}  // namespace
}  // namespace Kestrowind::Util
