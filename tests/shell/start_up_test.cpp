/*
 * Launches the app's title scene against a stub HTTP server and steps the engine until the map, a
 * dialog or a quit has been reached. A test lays out the server's answers, cached files and
 * settings first, because the launch acts on them as frames are stepped. It then reads the outcome
 * from the active scene, the log, the bodies posted to the stub, the stored files and the static
 * fields of the patch container. Those static fields belong to the process rather than to a
 * fixture, so values can outlast the test that set them.
 */
#include <httplib.h>

#include "engine/assets/translations.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/objects/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "foundation/popups/popup.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "platform/device/system_store.h"
#include "shell/patcher/kw_patch_data_container.h"
#include "shell/patcher/kw_patcher_data_parsor.h"
#include "shell/shell.h"
#include "tests/support/app_test.h"
#include "tests/support/stub_server.h"

namespace Kestrowind::Util::Patcher {
namespace {

using namespace engine;
using Answer = StubServer::Answer;
using Container = KWPatchDataContainer;

// ROOT stands for the stub server's address, which is known only once its port is bound; `Serve`
// fills it in. The version "7" is what the offline test later expects in `nAppVersion`.
const std::string kVersionFile = R"({"app_info": {"version": "1.0", "force_update": 0},
    "listdata": {"url": "ROOT/list"}, "event": [], "notice": "", "version": "7"})";
// The size is above 4,294,967,295, so it comes through whole only if it is held in more than 32
// bits.
const std::string kContentList = R"({"data": {"album_list": [{"album_item_id": "12", "lang": "EN",
    "data": {"size": 5000000000, "checksum": "a1", "url": "http://files/a.mp4"}}]}})";

class StartUpTest : public AppTest {
 protected:
  // The engine is already running when this body sets the roots, and `~EngineTest` clears the
  // settings again. The empty answer for /q.php has status 200; without it the stub would reply
  // 404 to the reports posted there.
  explicit StartUpTest(EngineOptions options = {}) : AppTest(std::move(options)) {
    Settings::Set("version_root", server.Root());
    Settings::Set("log_root", server.Root());
    server.Set("/q.php", {});
  }

  // Only the version body has ROOT replaced; the list is served as given. Call this before
  // `Launch`, since the stub answers 404 for paths that have not been set.
  void Serve(Answer version, Answer list = {kContentList}) {
    version.body = Replace(version.body, "ROOT", server.Root());
    server.Set("/gubblefin_english_phone", version);
    server.Set("/list", list);
  }
  // The pattern takes in the old flag, so the number is replaced and not appended to:
  // `OfferUpdate(1)` serves "1.1" with "force_update": 1.
  void OfferUpdate(int force) {
    Serve({Replace(kVersionFile, R"("1.0", "force_update": 0)", Str(R"("1.1", "force_update": )", force))});
  }
  // The shell starts from the scene's completed event, and no frame is stepped here; the waits
  // that follow carry the launch on.
  void Launch() { Scenes::Load("TitleScene")->completed.AddListener(StartShell); }
  bool ReachesTheMap() {
    return StepUntil([] { return Scenes::ActiveName() == "MainScene"; });
  }
  bool ShowsADialog() {
    return StepUntil([] { return static_cast<bool>(Find("NativeDialog")); });
  }
  // Signs a family up on the local services, and keeps the session as the app would.
  void SignUp() {
    // This posts to the local services directly, so an account exists before the app is launched.
    const auto reply = httplib::Client(services.Root())
                           .Post("/api/v1/account/signup", R"({"email": "mom@example.org", "password": "sea horses"})",
                                 "application/json");
    ASSERT_TRUE(reply && reply->status == 200);
    Json session = Json::Parse(reply->body);
    // The access token is left out, so the launched app finds a stored account without one.
    session.Remove("access_token");
    ASSERT_TRUE(platform::SystemStore::Write("account", session));
  }
  // Taking the bodies empties the stub's record, so a second call sees only what was posted since
  // the first.
  bool Reported(const std::string& text) {
    return std::ranges::any_of(server.TakeBodies("/q.php"), [&](const auto& body) { return Contains(body, text); });
  }

  StubServer server;
  const std::string cachedVersion = dataDir + "/my_app_data/version_data.json";
};

// One row of `BadServerTest`: the two answers served, and what the start must have logged and
// stored by the time the map is reached.
struct ServerCase {
  std::string name;
  Answer version;
  Answer list;
  // Looked for in the log; the exact text "Network error" also marks the row as a failed download,
  // which changes what the test expects of the reports and the cache.
  std::string logged;
  bool appInfoStored;
  bool listStored;
};

// Supplies the test's name through `PrintToStringParamName`, so row names must be unique and made
// of letters, digits and underscores.
void PrintTo(const ServerCase& row, std::ostream* out) { *out << row.name; }

class BadServerTest : public StartUpTest, public testing::WithParamInterface<ServerCase> {};

TEST_P(BadServerTest, TheChildStillReachesTheMap) {
  const ServerCase& row = GetParam();
  // These fields are static, so an earlier row's values would otherwise pass for this row's
  // result.
  Container::joAppInfo = Container::joCdnListData = std::nullopt;
  Container::lstDLCInfo.clear();
  // A known text in the cache shows afterwards whether this run has overwritten it.
  Files::Write(cachedVersion, "from the last run");
  Serve(row.version, row.list);
  Launch();

  ASSERT_TRUE(ReachesTheMap());
  // Taking the line also removes it from the record, so a fault expected here does not fail the
  // fixture when it is torn down.
  EXPECT_TRUE(TakeLogged(row.logged));
  EXPECT_EQ(Container::joAppInfo.has_value(), row.appInfoStored);
  // The flag is compared as a number: true asks for exactly one entry, false for none, and then
  // the loop below checks nothing.
  ASSERT_EQ(Container::lstDLCInfo.size(), row.listStored);
  for (const KWDLCInfo& file : Container::lstDLCInfo) EXPECT_EQ(file.fileSize, 5'000'000'000u);
  const bool downloadFailed = row.logged == "Network error";
  EXPECT_EQ(Reported("onFileReceived:HTTPRequestCallNone"), downloadFailed);
  const auto reply = Json::TryParse(row.version.body);
  // The old cache must survive when no app info was stored and the reply was not downloaded or is
  // no JSON object. VersionNotJson keeps it, and so does VersionStatus500 although its body
  // parses. VersionOfWrongTypes is an object that was downloaded, so the cache must have changed
  // even though its app info was refused.
  EXPECT_EQ(Files::Read(cachedVersion) == "from the last run",
            !row.appInfoStored && (downloadFailed || !reply || !reply->IsObject()));
}

std::vector<ServerCase> ServerCases() {
  using enum Answer::Manner;
  const Answer version{kVersionFile}, list{kContentList};
  // Changes one piece of the good file, so that a row differs from a working start in that piece
  // alone.
  const auto versionWith = [](const char* part, const char* with) { return Answer{Replace(kVersionFile, part, with)}; };
  const std::string unreadVersion = "[Exception] ParsingPathcerDataFromText",
                    unreadList = "[Exception] CreateCdnDataList";
  // Columns are name, version answer, list answer, logged text, app info stored, list stored.
  // VersionWithoutNotice expects both stored despite the logged exception, so a late parsing
  // failure must not undo what came before it. ListOfWrongTypes has a size of -1, and its entry
  // must not be stored.
  return {{"VersionEmpty", {""}, list, "version text is invailable", false, false},
          {"VersionNotJson", {"<html>"}, list, unreadVersion, false, false},
          {"VersionOfWrongTypes", {R"({"app_info": 3, "listdata": []})"}, list, unreadVersion, false, false},
          {"VersionWithoutNotice", versionWith("notice", "note"), list, unreadVersion, true, true},
          {"VersionWithUnreadableAppInfo", versionWith(R"("1.0")", R"("99")"), list, "update False", true, true},
          {"VersionWithoutListAddress", versionWith("url", "uri"), list, "Network error", true, false},
          {"VersionCutShort", {kVersionFile, 200, CutShort}, list, "Network error", false, false},
          {"VersionStatus500", {kVersionFile, 500}, list, "Network error", false, false},
          {"VersionUnanswered", {"", 200, Silent}, list, "Network error", false, false},
          {"ListEmpty", version, {""}, "update False", true, false},
          {"ListNotJson", version, {"{\"data\""}, unreadList, true, false},
          {"ListOfWrongTypes", version, {Replace(kContentList, "5000000000", "-1")}, unreadList, true, false},
          {"ListCutShort", version, {kContentList, 200, CutShort}, "Network error", true, false},
          {"ListStatus500", version, {kContentList, 500}, "Network error", true, false},
          {"ListUnanswered", version, {"", 200, Silent}, "Network error", true, false}};
}

// The empty prefix and the printed names give tests such as
// BadServerTest.TheChildStillReachesTheMap/ListEmpty.
INSTANTIATE_TEST_SUITE_P(, BadServerTest, testing::ValuesIn(ServerCases()), testing::PrintToStringParamName());

TEST_F(StartUpTest, AFailedProfileFetchStillLeadsToTheMap) {
  Serve({kVersionFile});
  SignUp();
  // Sign-up used the local services; from here both content roots lead to the stub, where a single
  // path can be made to fail.
  for (const char* root : {"content_root", "content_test_root"}) Settings::Set(root, server.Root());
  server.Set("/api/v1/profile", {R"({"error": "internal"})", 500});
  Launch();
  EXPECT_TRUE(ReachesTheMap());
  EXPECT_TRUE(TakeLogged("Profile fetch failure"));
}

TEST_F(StartUpTest, AFailedProgressFetchStillLeadsToTheMap) {
  Serve({kVersionFile});
  SignUp();
  for (const char* root : {"content_root", "content_test_root"}) Settings::Set(root, server.Root());
  // The profile has to be readable here, so that the start gets past it and the failure comes from
  // the progress request.
  server.Set("/api/v1/profile", {R"([{"id": 1, "age": 4, "name": "Mina", "image": {"code": "mom", "src": ""}}])"});
  server.Set("/api/v1/runningpass", {R"({"error": "internal"})", 500});
  Launch();
  EXPECT_TRUE(ReachesTheMap());
  EXPECT_TRUE(TakeLogged("Progress fetch failure"));
}

TEST(VersionCheck, OnlyANewerReadableVersionIsAnUpdate) {
  // Columns are store version, app version, expected answer. "2,10" beats "2.9" because 10 is more
  // than 9 as a whole number, and a comma is accepted. "3" and "3.x" would be higher but do not
  // read as versions, so they offer no update.
  const std::tuple<const char*, const char*, bool> rows[] = {
      {"2.1", "2.0", true},  {"3.0", "2.9", true},      {"2,10", "2.9", true}, {"2.0", "2.0", false},
      {"2.5", "3.0", false}, {"2.1.9", "2.1.5", false}, {"3", "2.0", false},   {"3.x", "2.0", false}};
  for (const auto& [store, app, newer] : rows) EXPECT_EQ(KWPatcherDataParsor::IsNewer(store, app), newer) << store;
}

TEST_F(StartUpTest, AnOptionalUpdateCanBePutOff) {
  OfferUpdate(0);
  Launch();
  ASSERT_TRUE(ShowsADialog());
  // Five seconds without an answer show that the start waits at the title instead of moving on by
  // itself.
  StepSeconds(5);
  Shot("update");
  EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
  Press("buttons/cancel");
  EXPECT_TRUE(ReachesTheMap());
  EXPECT_TRUE(Reported(R"("button": "close")"));
}

TEST_F(StartUpTest, OfflineWithACacheStopsAtTheNetworkPopup) {
  // The files go straight into the cache with ROOT left in, since nothing can be fetched from that
  // address while offline.
  Files::Write(cachedVersion, kVersionFile);
  Files::Write(dataDir + "/my_app_data/list_data.json", kContentList);
  Web::SetReachable(false);
  Launch();
  ASSERT_TRUE(ShowsADialog());
  Press("buttons/ok");
  StepSeconds(5);
  Shot("offline");
  EXPECT_TRUE(Find("popup_network(Clone)"));
  // Without a close button the popup cannot be dismissed, so the player stays at the title.
  EXPECT_FALSE(Find("popup_bg/CloseButton"));
  EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
  // Both values can only match if the cached files were read: 7 is the version in the one, and the
  // single entry is in the other.
  EXPECT_EQ(Container::nAppVersion, 7);
  EXPECT_EQ(Container::lstDLCInfo.size(), 1u);
}

TEST_F(StartUpTest, OfflineWithoutACacheCanOnlyQuit) {
  Web::SetReachable(false);
  Launch();
  ASSERT_TRUE(ShowsADialog());
  StepSeconds(15);
  Shot("fatal");
  EXPECT_EQ(Prefs::GetInt("shownOpening"), 0);
  EXPECT_FALSE(Files::Exists(cachedVersion));
  Press("buttons/ok");
  EXPECT_TRUE(Application::Quitting());
  // With no network the event cannot be sent, so it is looked for in the file of failed sends.
  EXPECT_TRUE(
      Contains(Files::Read(dataDir + "/my_app_data/send_failed_event.json").value(), "first_connection_failed"));
}

TEST_F(StartUpTest, EveryTestSceneOpens) {
  for (const char* name : {"PlayListScene", "SampleProfileScene", "CrashTestScene", "RemoteConfigScene"}) {
    Scenes::Load(name);
    Step(10);
    EXPECT_EQ(Scenes::ActiveName(), name);
    Shot(name);
  }
  // An exception is expected from this round of scenes; its line is taken so that the teardown
  // check does not count it.
  EXPECT_TRUE(TakeLogged("test exception please ignore"));
}

class KoreanStartUpTest : public StartUpTest {
 protected:
  // Language and country must reach the base constructor, because the engine is started there.
  KoreanStartUpTest() : StartUpTest({.device = {.language = "ko", .country = "KR"}}) {}
};

TEST_F(KoreanStartUpTest, WithoutPermissionsToListTheOpeningStarts) {
  auto& settings = EngineEditor::KWSettingAppInfomation::Instance();
  // With these three off there is no permission left to list, yet a dialog must still come first.
  settings.RequireInternet = settings.RequireNetworkState = settings.OptionalRecord = false;
  Serve({kVersionFile});
  Launch();
  ASSERT_TRUE(ShowsADialog());
  EXPECT_FALSE(Prefs::HasKey("local_push_add_key")) << "the reminders wait for the answer";
  Press("buttons/ok");
  EXPECT_TRUE(ReachesTheMap());
  // A key that was never written reads as 0, so a sum of 2 means that both were set to 1.
  EXPECT_EQ(Prefs::GetInt("isPushAgree") + Prefs::GetInt("local_push_add_key"), 2);
}

TEST_F(StartUpTest, AForcedUpdateOpensTheStoreAndQuits) {
  // Lets the engine treat market links as openable; the test after this one leaves it out and gets
  // the toast.
  Settings::Set("installed_schemes", Json::Array({"market"}));
  std::string opened;
  Application::UrlOpened().AddListener([&](const std::string& url) { opened = url; });
  OfferUpdate(1);
  Launch();
  ASSERT_TRUE(ShowsADialog());
  StepSeconds(5);
  // A forced update offers no way to put it off, unlike the optional one.
  EXPECT_FALSE(Find("buttons/cancel"));
  Press("buttons/ok");
  EXPECT_EQ(opened, "market://details?id=example.tolvenza.gubblefin");
  EXPECT_TRUE(Application::Quitting());
  EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
}

TEST_F(StartUpTest, AForcedUpdateWithoutAStoreSaysSoAndStays) {
  OfferUpdate(1);
  Launch();
  ASSERT_TRUE(ShowsADialog());
  StepSeconds(5);
  Press("buttons/ok");
  EXPECT_EQ(TextAt("Toast/box/message"), Translations::Get("link_not_opened"));
  EXPECT_FALSE(Application::Quitting());
}

}  // namespace
}  // namespace Kestrowind::Util::Patcher
