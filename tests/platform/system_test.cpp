/*
 * Checks dialogs, permissions, notifications and analytics by pressing the buttons of the running
 * app and stepping its frames. Restart stands for the user closing and opening the app, so
 * whatever a test still finds after it was remembered outside the running scene. Dates are set
 * through the calendar of Time, which lets a test pass days in an instant.
 */
#include <filesystem>

#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "platform/app_services/analytics.h"
#include "platform/device/system_store.h"
#include "platform/notifications/notifications.h"
#include "platform/permissions/permissions.h"
#include "platform/system_ui/dialogs.h"
#include "tests/support/app_test.h"

namespace platform {
namespace {

using namespace engine;
using namespace std::chrono_literals;

using SystemTest = AppTest;

TEST_F(SystemTest, DialogsAndToastsWorkWhileTimeStandsStill) {
  Time::SetScale(0);
  std::string pressed;
  Dialogs::Open("Below", "text", {"OK", [&] { pressed += "below "; }});
  Dialogs::Open("Above", "text", {"OK", [&] { pressed += "ok "; }}, {"Cancel", [&] { pressed += "cancel "; }});
  Dialogs::Toast("Saved", false);
  // Both dialogs have an OK button, so the collected text tells which one answered: Cancel closes
  // the upper dialog, and OK then reaches the lower.
  Press("buttons/cancel");
  Press("buttons/ok");
  EXPECT_EQ(pressed, "cancel below ");
  EXPECT_TRUE(Find("Toast"));
  // With the scale at 0 the toast can go only by a clock that the scale does not stop.
  StepSeconds(2);
  EXPECT_FALSE(Find("Toast") || Find("NativeDialog"));
}

TEST_F(SystemTest, APermissionIsAskedForOnceAndChangedOnTheSettingsPage) {
  struct Resumes final : Component {
    // Adds 1 when the app resumes and 0 when it pauses.
    void OnApplicationPause(bool paused) override { count += !paused; }
    int count = 0;
  };
  const auto first = Permissions::Request(Permissions::kMicrophone);
  // Asked while the first request is still open: one press on deny has to settle both.
  const auto second = Permissions::Request(Permissions::kMicrophone);
  Step();
  Shot("permission");
  Press("buttons/deny");
  ASSERT_TRUE(first.Done() && second.Done());
  EXPECT_FALSE(first.Get() || second.Get());

  Restart();
  // Nothing is pressed this time, so the refusal must come from what was remembered.
  const auto again = Permissions::Request(Permissions::kMicrophone);
  Step(2);
  EXPECT_TRUE(again.Done() && !again.Get());

  const auto resumes = Object::Create("listener")->Add<Resumes>();
  Permissions::OpenSettingsPage();
  Press("card/microphone");
  Shot("settings");
  Press("buttons/done");
  // Opening the settings page pauses the app, and leaving it must resume the app exactly once.
  EXPECT_EQ(resumes->count, 1);
  EXPECT_TRUE(Permissions::IsGranted(Permissions::kMicrophone));
  EXPECT_FALSE(Permissions::WasAsked(Permissions::kCamera));
}

TEST_F(SystemTest, ANotificationShowsOnceWhenDueOrAtTheNextStart) {
  const std::chrono::local_days day{std::chrono::year(2030) / 5 / 10};
  const auto startOn = [&](int days) {
    Restart();
    // The local day is carried over by its bare day count, so both calendars mean the same date.
    // The date is set before Start, which must already find it.
    Time::SetCalendar(std::chrono::sys_days(day.time_since_epoch()) + days * 24h);
    Notifications::Start();
    StepSeconds(0.5);
  };
  // This is 8 May. The first message is due on 10 May and the second, 240 hours later, on 20 May.
  startOn(-2);
  Notifications::RegisterChannel({.id = "news"});
  Notifications::Send({"Gubblefin English", "Good morning!", "icon_small", "icon_large", day, {0, 0.7f, 1}}, "news");
  Notifications::Send({.text = "Later", .fireTime = day + 240h}, "news");
  Step(2);
  EXPECT_FALSE(Find("Notification"));

  startOn(2);
  EXPECT_EQ(TextAt("Notification/card/text"), "Good morning!");
  Shot("notification");
  // 13 May: the first message was shown the day before and must not come back.
  startOn(3);
  EXPECT_FALSE(Find("Notification"));
  // 23 May, reached without a restart: a message that falls due while the app runs is shown too.
  Time::SetCalendar(Time::Calendar() + 240h);
  Step();
  EXPECT_EQ(TextAt("Notification/card/text"), "Later");
}

TEST_F(SystemTest, AnalyticsStayBoundedAndRecordCrashes) {
  Analytics::ReportUncaughtExceptionsAsFatal();
  // About a million characters of events come first, so the crash has to be found in a log that
  // has already been put under pressure.
  for (int i = 0; i < 1000; ++i) Analytics::LogEvent(std::string(1000, 'e'));
  Log::Fault("something threw");
  TakeLogged("something threw");

  const std::string path = SystemStore::PathOf("analytics.jsonl");
  EXPECT_TRUE(Contains(Files::Read(path).value(), "something threw"));
  // The log is spread over the current file and one older file, hence twice the limit for a single
  // file.
  EXPECT_LE(std::filesystem::file_size(path) + std::filesystem::file_size(path + ".old"), 2 * Analytics::kLargestFile);
  for (const std::string& file : {path, path + ".old"}) {
    // The comparison is exact: one more bit for the group or for others fails it.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << file;
  }
}

}  // namespace
}  // namespace platform
