/*
 * Checks which event of a list is shown, what an answer does to the stored history, and how deep
 * links are split into pairs. Record builds an event, Show runs a list through a new
 * EventPopupModule and keeps the title and the two answer actions, and Pass moves the calendar on.
 * As the module is new each time, what one Show leaves for the next lies outside it, in places
 * such as the history file, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "accounts/event_popup/deep_link_parser.h"
#include "accounts/event_popup/event_popup_module.h"
#include "engine/core/time.h"
#include "engine/drawing/texture.h"
#include "engine/objects/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/support/engine_test.h"
#include "tests/support/stub_server.h"

namespace event_popup_test {

using namespace engine;
using namespace TheTolvenzaCompany::UI::EventPopup;

// An alert titled by its id that anyone may see, with `changes` laid over it; a null removes its key.
Json Record(const std::string& id, const std::string& changes = "{}") {
  Json record =
      Json::Parse(R"({"start_date": "20200101000000", "end_date": "29990101000000", "url": "https://example.com",
                                "expose": {"type": "times", "value": 2}})");
  record.Set("event_id", id).Set("dialog", Json::Object({{"type", "alert"}, {"title", id}}));
  const Json overlay = Json::Parse(changes);
  // Replaces whole top-level values and does not merge them, so a changed "expose" must bring both
  // its type and its value. The cast to void gives both branches of the conditional the same type.
  for (const auto& [key, value] : overlay.Members()) value.IsNull() ? record.Remove(key) : void(record.Set(key, value));
  return record;
}

struct EventPopups : EngineTest {
  // Answers the id of the event shown to a signed-in parent in Korea whose language is English.
  std::string Show(const std::vector<Json>& events, bool testMode = false) {
    // Stays empty when no alert is raised, which the tests read as nothing shown. A picture dialog
    // does not set it through a title either, so its test looks for the canvas.
    std::string shown;
    const auto module = std::make_shared<EventPopupModule>("gubblefin", true, false, "KR");
    module->SetEventAction(
        {}, [this](const auto&, const std::string& type) { jump = type; },
        [&](std::string title, auto, auto, auto, Action okAction, Action closeAction) {
          // Keeps the actions in the fixture, so that a test can answer after Show has returned.
          std::tie(shown, ok, close) = std::tie(title, okAction, closeAction);
        });
    module->ShowPopup(events, testMode, "en",
                      [](const std::string& link) { EventPopupModule::stIsDetectAppInstalled = link == "here://"; });
    return shown;
  }

  static void Pass(int minutes) { Time::SetCalendar(Time::Calendar() + std::chrono::minutes(minutes)); }

  const std::string historyPath = dataDir + "/my_app_data/event_history.json";
  Action ok, close;
  std::string jump;
};

TEST_F(EventPopups, ConditionsPassItOnAndMalformedRecordsEndTheScan) {
  // Only the first record is changed. "second" means that the scan passed over it and went on,
  // while an empty id means that the scan stopped, since the valid second record was not shown
  // either.
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "first"},
      {R"({"end_date": "20210101000000"})", "second"},
      {R"({"start_date": "29980101000000"})", "second"},
      {R"({"start_date": null})", "second"},
      {R"({"start_date": "soon"})", "first"},
      {R"({"language": ["ko", "en-US"]})", "first"},
      {R"({"language": []})", "second"},
      {R"({"language": ["k"]})", "first"},
      {R"({"url": "gubblefin://open?action=loginpopup"})", "second"},
      {R"({"url": "other://open?action=loginpopup"})", "first"},
      {R"({"condition": {"allowed_country": ["KR"], "restricted_country": ["KR"]}})", "first"},
      {R"({"condition": {"allowed_country": ["kr"]}})", "second"},
      {R"({"condition": {"restricted_country": ["US", "KR"]}})", "second"},
      {R"({"condition": {"check_scheme": "away://", "installed": "intalled"}})", "second"},
      {R"({"condition": {"check_scheme": "here://", "installed": "not"}})", "second"},
      {R"({"condition": {"check_scheme": "away://", "installed": "installed"}})", "first"},
      {R"({"event_id": null})", ""},
      {R"({"url": null})", ""},
      {R"({"dialog": null})", ""},
      {R"({"dialog": {"type": "image", "ok_rect": [1, 2]}})", ""}};
  for (const auto& [changes, expected] : cases)
    EXPECT_EQ(Show({Record("first", changes), Record("second")}), expected) << changes;
  // A malformed entry behind the event that is shown does not spoil the result.
  EXPECT_EQ(Show({Record("first"), 7}), "first");

  // The result is ignored here: the call clears earlier matches, so that the check below speaks
  // for the dateless record alone.
  TakeLogged("CheckConditionPeriod");
  Show({Record("dateless", R"({"end_date": null})")});
  EXPECT_TRUE(TakeLogged("CheckConditionPeriod")) << "the check says what it found also without a date";
}

TEST_F(EventPopups, NoneShowsInTheFirstTwoHoursExceptInTestMode) {
  Prefs::SetString("isFirstOpenAppTime", DateTimeUtils::ConvertDateTimeToText(DateTimeUtils::Now(), "yyyyMMddHHmmss"));
  // 119 minutes lie just inside the two hours, and the two minutes added later make 121, just
  // outside.
  Pass(119);
  EXPECT_EQ(Show({Record("event")}), "");
  // Test mode lifts more than the waiting time: this event shows although its end date has passed.
  EXPECT_EQ(Show({Record("over", R"({"end_date": "20210101000000", "condition": {}})")}, true), "over");
  Pass(2);
  EXPECT_EQ(Show({Record("event")}), "event");
}

TEST_F(EventPopups, EachExposeTypeKeepsItsRhythm) {
  // Looked at every 61 minutes, and closed but for the third showing: x is a showing.
  const std::pair<const char*, const char*> cases[] = {
      {"times", "xx....."}, {"until_ok", "xxx...."}, {"period", "x..x..x"}, {"other", "xxxxxxx"}};
  for (const auto& [type, expected] : cases) {
    std::string seen;
    for (; seen.size() < 7; Pass(61)) {
      // The type serves as the event id too, so each case has a history entry of its own and the
      // four do not disturb each other.
      seen += Show({Record(type, Str(R"({"expose": {"value": 2, "type": ")", type, "\"}}"))}).empty() ? '.' : 'x';
      // Only the third showing is answered with OK. "until_ok" therefore falls silent after three,
      // while "times" stops at its value of 2 and never gets that far. For "period" the showings
      // fall at 0, 183 and 366 minutes.
      if (seen.back() == 'x') (std::ranges::count(seen, 'x') == 3 ? ok : close)();
    }
    EXPECT_EQ(seen, expected) << type;
  }
}

TEST_F(EventPopups, AnAnswerKeepsTheHistoryOfEventsThatPassedUnshownAndUsesItsOwnAppsAnswer) {
  Files::Write(historyPath,
               R"({"event_history": [{"event_id": "unshown", "next_time": "20200101000000", "expose_value": 1}]})");
  Show({Record("shown", R"({"condition": {"check_scheme": "here://", "run_installed_app": 1}})"),
        Record("unshown", R"({"condition": {"check_scheme": "away://"}})")});
  ok();
  EXPECT_EQ(jump, "scheme");
  // Answering one event must not drop the entry of another that was in the list but not shown.
  EXPECT_THAT(Files::Read(historyPath).value(), testing::HasSubstr("\"unshown\""));
}

TEST_F(EventPopups, ALinkThatNothingOpensIsToldInAToast) {
  // The installed app that the scan asks about is not one that the device can open.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"opens", R"({})", false},
      {"nowhere", R"({"url": "away://page"})", true},
      {"app", R"({"condition": {"check_scheme": "here://", "run_installed_app": 1}})", true},
  };
  for (const auto& [id, changes, told] : cases) {
    Show({Record(id, changes)});
    ASSERT_TRUE(ok) << id;
    ok();
    Step();
    EXPECT_EQ(static_cast<bool>(Find("Toast")), told) << id;
    // A toast left over from this case would be found by the next one and counted as its own.
    Destroy(Find("Toast"));
    Step();
  }
}

TEST_F(EventPopups, OnlyTheFirstOfTwoAnswersInOneFrameCounts) {
  const Json event = Record("both", R"({"expose": {"type": "until_ok", "value": 1}})");
  Show({event});
  ok();
  // No step lies between the two answers. Had the close counted, the "until_ok" event would be due
  // again after 61 minutes, as the rhythm test shows.
  close();
  Pass(61);
  EXPECT_EQ(Show({event}), "");
}

TEST_F(EventPopups, APictureShowsOnlyInTheSceneThatAskedForIt) {
  StubServer server;
  server.Set("/picture.png", {Texture::Create(40, 30, kWhite)->EncodePng()});
  // The two areas split the 40 by 30 picture into a left half for OK and a right half for close.
  const Json picture =
      Record("picture", Str(R"({"dialog": {"type": "image", "image": {"url": ")", server.Root(),
                            R"(/picture.png"}, "ok_rect": [0, 0, 20, 30], "close_rect": [20, 0, 20, 30]}})"));
  // Empty scenes will do, since the test only looks for the pop-up's canvas.
  for (const char* scene : {"Map", "Elsewhere"}) Scenes::Register(scene, [](Node) {});
  for (const bool leave : {false, true}) {
    Scenes::Load("Map");
    Step(2);
    Show({picture});
    // Leaves straight after Show, without a step between, so the picture is still on its way when
    // the scene changes.
    if (leave) Scenes::Load("Elsewhere");
    // Both cases get the same second for the download, so a missing canvas does not just mean that
    // the test looked too early.
    StepSeconds(1);
    EXPECT_EQ(static_cast<bool>(Find("PopupCanvas")), !leave) << leave;
  }
}

TEST_F(EventPopups, ADamagedHistoryEndsOneScanAndIsSetAside) {
  // The entry has no event id.
  Files::Write(historyPath, R"({"event_history": [{"next_time": "2020"}]})");
  EXPECT_EQ(Show({Record("event")}), "");
  EXPECT_TRUE(Files::Exists(historyPath + ".damaged"));
  // The damaged file has been moved aside, so this scan starts without a history and shows the
  // event.
  EXPECT_EQ(Show({Record("event")}), "event");
}

TEST_F(EventPopups, AHistoryEntryThatCannotBeReadEndsOneScanAndIsSetAside) {
  // This entry has its id but lacks the "expose_value" that the readable history in the earlier
  // test carries. The record below uses the same id, so the scan has to read this very entry.
  Files::Write(historyPath, R"({"event_history": [{"event_id": "torn", "next_time": "20200101000000"}]})");
  EXPECT_EQ(Show({Record("torn")}), "");
  EXPECT_TRUE(Files::Exists(historyPath + ".damaged"));
  EXPECT_EQ(Show({Record("torn")}), "torn");
}

TEST(DeepLinks, AreReadUpToTheirFirstBadPiece) {
  using Pairs = std::map<std::string, std::string>;
  // In the first link "&amp;" separates pairs, "+" and "%21" are decoded, and both the text after
  // the second "=" and the fragment are dropped. In the second, the empty piece between the two
  // "&" ends the reading, so b is lost. The third keeps only the first a.
  const std::pair<const char*, Pairs> cases[] = {{"app://x?a=1&amp;b=two+%21=3#c=4", {{"a", "1"}, {"b", "two !"}}},
                                                 {"app://x?a=1&&b=2", {{"a", "1"}}},
                                                 {"app://x?a=1&#38;a=2&b=3", {{"a", "1"}}}};
  for (const auto& [link, pairs] : cases) EXPECT_EQ(DeepLinkParser(link, {}).diQuerys, pairs) << link;
  // A link without a query, with an empty one or with pairs only in its fragment yields no action.
  for (const char* link : {"app://x", "app://x?", "app://x?#a=1"})
    EXPECT_FALSE(DeepLinkParser(link, {}).IsVaildAction());
  // Text that is not a link at all throws, unlike a link with a bad query, which keeps the pairs
  // read so far.
  EXPECT_THROW(DeepLinkParser("no address", {}), std::runtime_error);
}

}  // namespace event_popup_test
