/*
 * Checks what the engine keeps on disk and what it fetches over HTTP. The storage tests write
 * preferences or plant files, then call Restart to see what a new start makes of them. The tests
 * on Served run a local server on a thread of its own, which hands out the real bundles after a
 * test has altered them. They wait by stepping the engine, since downloads and video events come
 * in while frames run.
 */
#include <httplib.h>

#include <filesystem>
#include <future>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/speakers.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/video/media_reader.h"
#include "engine/video/video_player.h"
#include "engine/web/web.h"
#include "tests/support/engine_test.h"

namespace storage_test {

using namespace engine;
using Storage = EngineTest;

TEST_F(Storage, PreferencesAreOnDiskAtTheEndOfTheFrameAndADamagedFileIsKept) {
  const std::string path = dataDir + "/preferences.json";
  Prefs::SetInt("coin", 3);
  Prefs::SetFloat("time", 2);
  // Nothing asks for a save; the end of the frame alone must put the values on disk.
  Step();
  EXPECT_EQ(Json::Parse(*Files::Read(path))["coin"].Int(), 3);
  Restart();
  EXPECT_EQ(Prefs::GetFloat("time"), 2);
  // The value was stored as 2.0, so reading it as a whole number yields the default of -1 and a
  // line in the log.
  EXPECT_EQ(Prefs::GetInt("time", -1), -1);
  EXPECT_TRUE(TakeLogged("\"time\" holds 2.0, not a whole number"));
}

// The damaged file is set aside, and the last state written comes back and is on disk again at once.
TEST_F(Storage, DamagedPreferencesGoOnFromTheLastStateWritten) {
  const std::string path = dataDir + "/preferences.json";
  Prefs::SetInt("coin", 3);
  Step();
  // A second write makes sure that the copy kept for repairs follows the newest state, 4 and not
  // 3.
  Prefs::SetInt("coin", 4);
  Step();
  for (const std::string damage : {"{\"coin\": 4,", "[4]", ""}) {
    Files::Write(path, damage);
    Restart();
    EXPECT_EQ(Prefs::GetInt("coin"), 4) << damage;
    EXPECT_EQ(Json::Parse(*Files::Read(path))["coin"].Int(), 4) << damage;
  }
  // Of the three damaged files the first is the one kept; later ones do not overwrite it.
  EXPECT_EQ(Files::Read(path + ".damaged"), "{\"coin\": 4,");
  EXPECT_TRUE(TakeLogged("preferences.json cannot be read"));
  EXPECT_TRUE(TakeLogged("goes on from its last good copy"));
}

// A file that is gone, as after a kill between setting a damaged one aside and writing it back, is the copy's state;
// a state that was never read whole does not replace the copy until the family changes something.
TEST_F(Storage, MissingPreferencesGoOnFromTheCopyWhichOnlyAStateReadWholeReplaces) {
  const std::string path = dataDir + "/preferences.json";
  const std::string copy = path + ".last-good";
  Prefs::SetInt("coin", 4);
  Step();
  Files::Remove(path);
  Restart();
  EXPECT_EQ(Prefs::GetInt("coin"), 4);
  EXPECT_EQ(Json::Parse(*Files::Read(path))["coin"].Int(), 4);
  EXPECT_TRUE(TakeLogged("preferences.json is missing, and goes on from its last good copy"));

  // Now neither the file nor its copy can help, so the values start from nothing. That empty state
  // must not become the good copy until SetInt changes it.
  Files::Write(path, "{\"coin\": 4,");
  Files::Remove(copy);
  Restart();
  EXPECT_EQ(Prefs::GetInt("coin"), 0);
  EXPECT_FALSE(Files::Exists(copy));
  EXPECT_TRUE(TakeLogged("preferences.json cannot be read"));
  Prefs::SetInt("coin", 1);
  Step();
  EXPECT_EQ(Json::Parse(*Files::Read(copy))["coin"].Int(), 1);
}

TEST_F(Storage, DraftsThatAWriteCutShortAreRemovedAtTheStart) {
  // A draft bears the name of a file the engine writes, then six random characters, with or
  // without .draft before them.
  const std::vector<std::string> drafts = {"/preferences.json.draft.Ab12Cd", "/preferences.json.Ab12Cd",
                                           "/cache/bundles/song-1a2b.zip.x9Y8z7", "/system/analytics.jsonl.Qw3e4R"};
  // These look like drafts but must stay. The endings backup, before and BEFORE have six letters
  // too, but are plain words; notes and user.json carry a draft's ending on a name that is not
  // cleared.
  const std::vector<std::string> kept = {
      "/preferences.json.last-good", "/notes.Ab12Cd",     "/cache/a.zip.damaged",       "/user.json.Ab12Cd",
      "/preferences.json.backup",    "/story.png.before", "/system/account.json.BEFORE"};
  for (const auto& name : drafts) Files::Write(dataDir + name, "x");
  for (const auto& name : kept) Files::Write(dataDir + name, "{}");
  Restart();
  for (const auto& name : drafts) EXPECT_FALSE(Files::Exists(dataDir + name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(Files::Exists(dataDir + name)) << name;
  EXPECT_EQ(std::filesystem::status(dataDir).permissions(), std::filesystem::perms::owner_all);
  // A plain ofstream asks for access for everybody, so only the umask of the process can narrow
  // the file to its owner.
  std::ofstream(dataDir + "/made-by-a-library") << "x";
  EXPECT_EQ(std::filesystem::status(dataDir + "/made-by-a-library").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(JsonText, KeepsOrderAndRefusesWhatIsNotJson) {
  // The last number is 2^53 + 1, which a double cannot hold. Its digits must come back unchanged,
  // while Int() has to refuse it.
  const std::string text = R"({"z":[1,2.5,true,null],"a":"한\n\"","big":9007199254740993})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  // Nothing at all, a text cut short, one with a letter too many, and 5000 open brackets, which
  // also try how the parser bears deep nesting.
  for (const std::string& bad : {std::string(), text.substr(0, 20), text + "x", std::string(5000, '[')})
    EXPECT_FALSE(Json::TryParse(bad));
  EXPECT_THROW(Json::Parse(text)["big"].Int(), JsonError);
}

// Serves the real remote bundles, after `tamper` has had its way with each file.
struct Served : EngineTest {
  Served() {
    server.Get("/bundles/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      response.body = Files::Read(Application::ContentPath() + "/remote/" + request.matches[1].str()).value();
      tamper(response.body);
    });
    // Gives no answer until the fixture is torn down. A future can be taken from the promise only
    // once, so a test may ask for this address a single time.
    server.Get("/silent", [this](const httplib::Request&, httplib::Response&) { released.get_future().wait(); });
    server.Get("/video", [this](const httplib::Request& request, httplib::Response& response) {
      if (request.get_header_value("Cookie") != "a=b") response.status = 403;
      response.body = video;
    });
    // The port is bound before the thread starts, so the address is known here; the wait below
    // makes sure that the catalogue meets a server that is already running.
    root = Str("http://127.0.0.1:", server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    Catalogue::Initialize(root + "/bundles");
  }
  ~Served() override {
    // The app goes first, while the server can still answer it. The promise must be kept before
    // the server is stopped, or a handler waiting on it would hold up the thread for ever.
    app.reset();
    released.set_value();
    server.stop();
  }

  template <class T>
  T Await(const Task<T>& task) {
    // Frames have to run for the task to get on, so blocking here instead would wait in vain. Get
    // then returns the answer or throws the task's failure, which the tests of refusals rely on.
    EXPECT_TRUE(StepUntil([&] { return task.Done(); }));
    return task.Get();
  }

  std::vector<VideoEvent> Watch(VideoPlayer& player, VideoEvent last) {
    std::vector<VideoEvent> events;
    // The listener writes to a local vector and must be removed before that goes. Events are
    // gathered until the given one has been seen, so a test can compare the whole sequence.
    const ListenerId listener = player.events.AddListener([&](VideoEvent event) { events.push_back(event); });
    EXPECT_TRUE(StepUntil([&] { return std::ranges::count(events, last) > 0; }));
    player.events.RemoveListener(listener);
    return events;
  }

  // Runs on a thread of the server, so replace it only between requests.
  std::function<void(std::string&)> tamper = [](std::string&) {};
  std::string video = Assets::Get<VideoClip>("Intro/Videos/Landscape/1560x720").read();
  std::promise<void> released;
  httplib::Server server;
  std::string root;
  // Declared last and so destroyed first: it joins while the server still exists.
  std::jthread thread;
};

TEST_F(Served, ACutOrAlteredBundleIsRefusedAndADamagedCacheHeals) {
  const int64_t size = Await(Catalogue::DownloadSize("words/apple"));
  // One byte short, one byte changed, and four bytes too many.
  const std::function<void(std::string&)> damages[] = {[](std::string& zip) { zip.pop_back(); },
                                                       [](std::string& zip) { ++zip[99]; },
                                                       [](std::string& zip) { zip += "more"; }};
  for (const auto& damage : damages) {
    tamper = damage;
    EXPECT_THROW(Await(Catalogue::Download("words/apple")), std::runtime_error);
    // A refused download must not leave even the folder behind.
    EXPECT_FALSE(Files::Exists(dataDir + "/cache/bundles"));
  }

  tamper = [](std::string&) {};
  const AudioClip apple = Await(Assets::Load<AudioClip>("words/apple"));
  size_t samples = 0;
  MediaReader reader(apple.Read());
  // The sound holds two channels, so half the number of values is the number of samples; divided
  // by the rate it must match the stated length to within 0.03 s.
  while (const auto packet = reader.ReadPacket())
    reader.DecodeSound(*packet, [&](double, auto part) { samples += part.size() / 2; });
  EXPECT_NEAR(static_cast<double>(samples) / Sound::kRate, apple.Length(), 0.03);
  Restart();
  // Nothing left to fetch shows that the bundle was found in the cache after a new start.
  EXPECT_EQ(Await(Catalogue::DownloadSize("words/apple")), 0);

  // Cuts the cached files short behind the engine's back. After the next start they must no longer
  // count, so the full size is to be fetched again.
  for (const auto& file : std::filesystem::directory_iterator(dataDir + "/cache/bundles"))
    std::filesystem::resize_file(file, 1000);
  Restart();
  EXPECT_EQ(Await(Catalogue::DownloadSize("words/apple")), size);
}

TEST_F(Served, ANewerCatalogueIsKeptUnlessItNamesAFileOutsideTheCache) {
  const auto newer = [](const std::string& text) {
    // Renames one asset, to show which catalogue is in force, and puts a 2 before the version to
    // make it differ. The patterns have no spaces, so the text goes through Dump first.
    return Replace(Replace(text, "\"words/apple\"", "\"words/quince\""), "\"version\":\"", "\"version\":\"2");
  };
  // The leading ../ would place the bundle outside the cache; the whole catalogue must be refused,
  // and with it the new name.
  tamper = [&](std::string& text) { text = Replace(newer(Json::Parse(text).Dump()), "\"file\":\"", "\"file\":\"../"); };
  EXPECT_THROW(Await(Catalogue::Update()), std::runtime_error);
  EXPECT_FALSE(Assets::Exists("words/quince"));

  tamper = [&](std::string& text) { text = newer(Json::Parse(text).Dump()); };
  EXPECT_EQ(Await(Catalogue::CheckForUpdates())->size(), 1u);
  Await(Catalogue::Update());
  // The new name must still be known after a restart, so the update was written to disk and not
  // just held in memory.
  Restart();
  EXPECT_TRUE(Assets::Exists("words/quince"));
}

TEST_F(Served, APictureNamedAgainIsTheSameUntilTheCatalogueChanges) {
  const Sprite first = Sprite::Named("kit/dot");
  EXPECT_EQ(Sprite::Named("kit/dot").Shared(), first.Shared());
  // Moves only the pivot, leaving the picture and its bundle as they were.
  tamper = [&](std::string& text) {
    text = Replace(Replace(Json::Parse(text).Dump(), "\"version\":\"", "\"version\":\"2"),
                   "\"kit/dot\":{\"bundle\":\"kit\",\"pivot\":[0.5,0.5]",
                   "\"kit/dot\":{\"bundle\":\"kit\",\"pivot\":[0,1]");
  };
  Await(Catalogue::Update());
  const Sprite after = Sprite::Named("kit/dot");
  EXPECT_EQ(after.Pivot(), Vec2(0, 1));
  // A sprite already in use keeps its old pivot, while old and new share one texture because the
  // picture did not change.
  EXPECT_EQ(first.Pivot(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(after.GetTexture(), first.GetTexture());
}

TEST_F(Served, BadRequestsEndInAnError) {
  // A server that stays silent, a path without a handler, a scheme other than HTTP, and a header
  // whose line break would begin a second header. Each must end as a failed answer and not leave
  // the task waiting.
  const WebRequest requests[] = {{.url = root + "/silent"},
                                 {.url = root + "/nowhere"},
                                 {.url = "file:///etc/hostname"},
                                 {.url = root + "/bundles/catalog.json", .headers = {{"A", "b\r\nC: d"}}}};
  for (const WebRequest& request : requests) EXPECT_FALSE(Await(Web::Send(request)).Ok()) << request.url;
}

TEST_F(Served, AStreamNeedsItsHeaderAndCanBeSoughtAndFinished) {
  using enum VideoEvent;
  const auto player = Object::Create("video")->Add<VideoPlayer>();
  player->Open(root + "/video", true);
  // Without the cookie the server answers 403, which must reach the player as an error.
  Watch(*player, Error);

  // The headers are set before Open, which starts the request.
  player->headers = {{"Cookie", "a=b"}};
  player->Open(root + "/video", true);
  EXPECT_EQ(Watch(*player, FirstFrameReady), (std::vector{ReadyToPlay, Started, FirstFrameReady}));
  StepSeconds(1);
  EXPECT_NEAR(player->Position(), 1, 0.02);
  player->Open(Assets::Get<VideoClip>("Intro/Videos/Landscape/1560x720"), true);
  Watch(*player, FirstFrameReady);
  // Close enough to the end for the film to finish soon. The seek must report its start and its
  // end, and must not announce the first frame again.
  player->Seek(2.5);
  EXPECT_EQ(Watch(*player, FinishedPlaying), (std::vector{StartedSeeking, FinishedSeeking, FinishedPlaying}));

  // With two thirds of the film missing, the stream must end in an error and not pass for
  // finished.
  video.resize(video.size() / 3);
  player->Open(root + "/video", true);
  Watch(*player, Error);
}

}  // namespace storage_test
