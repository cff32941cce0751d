/*
 * Tests that event records reach the log server once, even when sends fail, overlap or are cut off
 * by the end of the app. The tests begin sends against a stub server, step the app and compare the
 * records that arrived with those waiting in the file of failed events. Restart begins a new run
 * that still finds this file.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "shell/event_log/failed_event_file.h"
#include "shell/event_log/time_checker.h"
#include "tests/support/app_test.h"
#include "tests/support/stub_server.h"

namespace Kestrowind::Util {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class EventLogTest : public AppTest {
 protected:
  // The members are ready before this body runs, so the server's address is known and is set
  // before a test sends anything.
  EventLogTest() { Settings::Set("log_root", server.Root()); }

  // Not on the application root, which has records of its own to send.
  static void Begin(const char* name) {
    Object::Create("sender")->Add<Component>()->StartRoutine(KWLogSender::SendEventLog(name));
  }

  // Sends these at once to a server that answers so, and gives the records that it received.
  std::vector<Json> Send(int status, std::initializer_list<const char*> names) {
    server.Set("/q.php", {.status = status});
    // All sends begin before the first step, so they overlap.
    for (const char* name : names) Begin(name);
    Step(6);
    std::vector<Json> records;
    for (const std::string& body : server.TakeBodies("/q.php")) {
      EXPECT_TRUE(body.starts_with("data={\n  \"cms_id\": \"gubblefin_english\",\n  \"lang\": \"en\"")) << body;
      // The five characters cut off are "data=". One body can carry several records, so they are
      // gathered in one list.
      std::ranges::copy(Json::Parse(body.substr(5))["log"].Items(), std::back_inserter(records));
    }
    return records;
  }

  static std::vector<std::string> Names(const std::vector<Json>& records) {
    std::vector<std::string> names;
    for (const Json& record : records) names.push_back(record["event"].Text());
    return names;
  }

  StubServer server;
  const std::string file = dataDir + "/my_app_data/send_failed_event.json";
};

TEST_F(EventLogTest, FailedRecordsArriveExactlyOnceWhateverOverlaps) {
  Send(500, {"a", "b"});
  // A 201 is no success here: c and d are sent again later, just like a and b after the 500.
  Send(201, {"c", "d"});
  Web::SetReachable(false);
  Begin("cut off by quitting");
  // The four are a, b, c and d. The record begun just now is not among them, yet it must arrive
  // after the restart.
  EXPECT_EQ(FailedEventFile().Read().size(), 4u) << "records under way stay in the file";
  Restart();

  EXPECT_THAT(Names(Send(200, {"e", "f"})), UnorderedElementsAre("a", "b", "c", "d", "e", "f", "cut off by quitting"));
  EXPECT_FALSE(Files::Exists(file));
}

TEST_F(EventLogTest, ResentRecordsFollowTheNewOneAndKeepTheirTimeAndData) {
  Files::Write(file, R"({"failed_event": [{"name": "old", "time": "2024-01-31 09:05:07", "data": {"stime": 5}}]})");
  const auto records = Send(200, {"new"});
  ASSERT_THAT(Names(records), ElementsAre("new", "old"));
  // The fields inside "data" move up beside the event's name and time, and the time stays that of
  // the original event.
  EXPECT_EQ(records[1].Dump(), R"({"event":"old","time":"2024-01-31 09:05:07","stime":5})");
}

TEST_F(EventLogTest, ADamagedFileDoesNotStopSends) {
  Files::Write(file, R"({"failed_event": [{"na)");
  EXPECT_THAT(Names(Send(500, {"a"})), ElementsAre("a"));
  // That "a" comes again shows that the damaged file was replaced by one that can be read.
  EXPECT_THAT(Names(Send(200, {"b"})), ElementsAre("b", "a"));
}

TEST_F(EventLogTest, PlayTimeWithoutPausesIsReportedByTheNextRun) {
  TimeChecker::Instance();
  for (const double seconds : {3.0, 4.5}) {
    // The app runs for 3 and 4.5 seconds and is paused for 20 seconds each time. Only the 7.5
    // seconds count, and they are reported as 7.
    StepSeconds(seconds);
    app->SetPaused(true);
    StepSeconds(20);
    app->SetPaused(false);
  }
  Restart();
  const auto records = Send(200, {"start_app"});
  ASSERT_THAT(Names(records), ElementsAre("start_app", "tts"));
  EXPECT_EQ(records[1]["stime"].Int(), 7);
  Restart();
  // The play time was delivered in the run before, so it must not be reported twice.
  EXPECT_THAT(Names(Send(200, {"start_app"})), ElementsAre("start_app"));
}

}  // namespace
}  // namespace Kestrowind::Util
