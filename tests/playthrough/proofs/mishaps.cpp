#include <sys/mount.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "lessons/map/main_manager.h"
#include "lessons/progress/activity_progress_manager.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::mishaps {
namespace {

using namespace engine;

using _1_Activity::Framework::Common::PathProgress;

// As the file holds it.
PathProgress OnDisk() {
  const auto file = Json::TryParse(Files::Read(Application::PersistentDataPath() + "/preferences.json").value_or(""));
  const Json stored = file.value_or(Json::Object());
  return {.lesson = stored["lesson"].IntOr(1),
          .stars = stored["lesson_star"].IntOr(0),
          .unitQuizzes = stored["unitQuiz"].IntOr(0),
          .coins = stored["coin"].IntOr(0)};
}

std::string Described(const PathProgress& progress) {
  return Str("lesson ", progress.lesson, ", ", progress.stars, " stars, ", progress.unitQuizzes, " unit quizzes, ",
             progress.coins, " coins");
}

// The first win of an activity of the current lesson: a star and a coin, and in a unit quiz the quiz too.
PathProgress AfterAWin(PathProgress progress) {
  ++progress.stars;
  ++progress.coins;
  if (progress.lesson % PathProgress::LessonsPerUnit == 0) ++progress.unitQuizzes;
  return progress;
}

PathProgress AfterTheUnlock(PathProgress progress) {
  ++progress.lesson;
  return progress;
}

bool NoLess(const PathProgress& progress, const PathProgress& than) {
  return progress.lesson >= than.lesson && progress.stars >= than.stars && progress.unitQuizzes >= than.unitQuizzes &&
         progress.coins >= than.coins;
}

// Everything that an earlier life had stored is there; more may be, from a save that the kill followed.
void ExpectAllFound(Child& child, const PathProgress& now) {
  const PathProgress& stored = child.GetTally().stored;
  child.Expect(NoLess(now, stored), Str("the device holds ", Described(stored), ", not ", Described(now)));
}

// The start's sync pushes what the device holds, and may still be on its way. The server keeps no unit quizzes.
void ExpectAllOnTheServer(Child& child) {
  ServerCopy server(child, "signin", kFamilyEmail, kFamilyPassword);
  Tally& tally = child.GetTally();
  PathProgress stored = tally.stored;
  stored.unitQuizzes = 0;
  Json answer;
  PathProgress onServer;
  for (int tries = 0; tries == 0 || (tries < 20 && !NoLess(onServer, stored)); ++tries) {
    if (tries > 0) child.Wait(0.5);
    answer = server.Progress();
    onServer = {
        .lesson = answer["lesson"].IntOr(0), .stars = answer["activity"].IntOr(0), .coins = answer["coin"].IntOr(0)};
  }
  child.Expect(answer["lesson"].IsInteger(), "the server answers with the progress, not " + answer.Dump());
  child.Expect(NoLess(onServer, stored),
               Str("the server holds what the device stored, ", Described(stored), ", not ", answer.Dump()));
  child.Expect(NoLess(onServer, tally.onServer),
               Str("the server holds no less than it did, ", Described(tally.onServer), ", not ", answer.Dump()));
  tally.onServer = onServer;
}

// What a write cut short leaves behind is gone once the app has started.
void ExpectFilesWhole(Child& child) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(Application::PersistentDataPath())) {
    const std::string path = file.path();
    const std::string name = file.path().filename();
    const bool draft = Contains(name, ".draft.") || Contains(name, ".last-good.draft");
    child.Expect(
        !draft && !Contains(path, "damaged") && (!path.ends_with(".json") || Json::TryParse(Files::Read(path).value())),
        path + " is whole");
  }
}

// Before the app starts: what it will start from.
void ExpectNothingLost(Child& child) {
  ExpectAllFound(child, ProgressInThePreferences());
  child.GetTally().stored = ProgressInThePreferences();
  ExpectFilesWhole(child);
}

// Plays the current lesson from its first activity that is not won yet, and answers the number of wins. Each
// win is seen stored as it should be, and so is the next lesson opened.
int PlayTheCurrentLesson(Child& child) {
  const Tally& tally = child.GetTally();
  const int lesson = std::min(tally.stored.lesson, 56);
  const std::string last = Assets::Get<Json>(Str("lesson_", lesson))["activities"].Texts().back();
  TapLesson(child, lesson);
  int wins = 0;
  for (std::string activity; activity != last; ++wins) {
    activity = WaitForActivity(child);
    const PathProgress before = tally.stored;
    PlayActivity(child);
    child.Expect(tally.stored == AfterAWin(before), Str("the win of ", activity, " is stored"));
  }
  WaitForMap(child);
  child.Expect(tally.stored.lesson == lesson + 1, "the path goes on");
  return wins;
}

// The end comes by the machine's clock, so it can fall in the middle of any write. Every other one is aimed
// at the moments just after the progress has changed. Each frame, once its save has returned, the life knows
// what is stored: from the map on, each change must be a win of the lesson or the next lesson opened.
void PlayUntilKilled(Child& child, uint64_t seed, int winsToPlay) {
  ExpectNothingLost(child);
  RandomSource random(seed);
  const auto killAfter = [](int microseconds) {
    std::thread([microseconds] {
      std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
      std::raise(SIGKILL);
    }).detach();
  };
  Tally& tally = child.GetTally();
  const bool killed = winsToPlay == 0;
  tally.killExpected = killed;
  if (killed && seed % 2 == 0) killAfter(random.Range(0, 800'000));
  bool onTheMap = false;
  child.afterFrame = [&] {
    const PathProgress now = ProgressInThePreferences();
    if (now == tally.stored) return;
    child.Expect(OnDisk() == now, Str("preferences.json holds ", Described(now), ", not ", Described(OnDisk())));
    // Before the map, the start may take in what the server held.
    if (onTheMap)
      child.Expect(now == AfterAWin(tally.stored) || now == AfterTheUnlock(tally.stored),
                   Str("a win or an unlock after ", Described(tally.stored), " stores no ", Described(now)));
    else
      ExpectAllFound(child, now);
    tally.stored = now;
    if (killed) killAfter(random.Range(0, 30'000));
  };
  StartToTheMap(child);
  onTheMap = true;
  ExpectAllOnTheServer(child);
  for (int wins = 0; killed || wins < winsToPlay;) wins += PlayTheCurrentLesson(child);
}

// The last life is not killed, and wins enough in one process to show what a life killed early cannot.
std::vector<Life> Kills(const WalkOptions& options) {
  std::vector<Life> lives{SignUpAFamily};
  for (int kill = 0; kill < 20 * options.rounds; ++kill) {
    lives.emplace_back([seed = *options.engine.seed * 1000 + kill](Child& child) { PlayUntilKilled(child, seed, 0); });
  }
  lives.emplace_back([seed = *options.engine.seed](Child& child) { PlayUntilKilled(child, seed, 6); });
  return lives;
}

const Walk kills("kills", Kills);

void ExpectLogged(Child& child, const std::string& text) {
  child.Expect(std::ranges::any_of(child.LogLines(), [&](const std::string& line) { return Contains(line, text); }),
               "the log says " + text);
}

enum class Disk { Full, ReadOnly };

uintmax_t BytesIn(const std::filesystem::path& folder) {
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
    bytes += file.is_regular_file() ? file.file_size() + 4096 : 4096;
  return bytes;
}

// Puts a small file system of its own over the data folder, in a mount namespace of this life alone, holding
// what the folder held (or nothing), and then full to the last byte or read-only. False where the machine
// does not allow it.
bool MountOverDataFolder(const std::string& folder, Disk disk, bool empty) {
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  const std::filesystem::path kept = folder + ".kept";
  if (!empty) std::filesystem::copy(folder, kept, std::filesystem::copy_options::recursive);
  const std::string size = Str("size=", (empty ? 0 : BytesIn(kept)) + (1 << 20));
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0) return false;
  if (!empty) std::filesystem::copy(kept, folder, std::filesystem::copy_options::recursive);
  std::filesystem::remove_all(kept);
  if (disk == Disk::ReadOnly) return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  std::ofstream filler(folder + "/filler", std::ios::binary);
  const std::string block(4096, '\0');
  while (filler.write(block.data(), std::ssize(block))) filler.flush();
  return true;
}

void FillTheDisk(Child& child, bool firstStart) {
  child.AllowErrors();
  child.Reopen([firstStart](EngineOptions& options) {
    if (MountOverDataFolder(options.dataDir, Disk::Full, firstStart)) return;
    // Elsewhere no file may grow at all, which is how a full disk looks from inside.
    if (firstStart) std::filesystem::remove_all(options.dataDir);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &nothing);
  });
}

// The app plays, and says once that it keeps nothing; nothing else is an error.
void PlayOnAReadOnlyFolder(Child& child, bool empty) {
  bool mounted = false;
  child.Reopen([&](EngineOptions& options) { mounted = MountOverDataFolder(options.dataDir, Disk::ReadOnly, empty); });
  if (!mounted) return (void)std::printf("  (this machine cannot mount a read-only data folder: not tried)\n");
  StartToTheMap(child);
  TapLesson(child, 1);
  WaitForActivity(child);
  PlayActivity(child);
  child.Expect(
      std::ranges::count_if(child.LogLines(),
                            [](const std::string& line) { return Contains(line, "Nothing can be saved"); }) == 1,
      "the log says once that nothing can be saved");
}

void FirstStartOnAFullDisk(Child& child) {
  FillTheDisk(child, true);
  StartToTheMap(child);
  ExpectLogged(child, "Cannot write");
  TapLesson(child, 1);
  child.Tap("ActionButton");
  WaitForMap(child);
}

void WinOneActivity(Child& child) {
  StartToTheMap(child);
  TapLesson(child, 1);
  WaitForActivity(child);
  PlayActivity(child);
}

void WinOnAFullDisk(Child& child) {
  FillTheDisk(child, false);
  WinOneActivity(child);
  ExpectLogged(child, "Cannot write");
}

// The progress and the consent outlive a damaged file, which is whole again from the start on.
void StartWithDamagedPreferences(Child& child) {
  child.Expect(Prefs::GetInt("lesson_star") == 1, "the full disk has left the stored progress as it was");
  child.AllowLog("is damaged");
  child.Reopen([](EngineOptions& options) { std::filesystem::resize_file(options.dataDir + "/preferences.json", 20); });
  child.Expect(Prefs::GetInt("lesson_star") == 1 && Prefs::GetInt("policy_agree") == 1, "the progress is kept");
  const auto stored = Json::TryParse(Files::Read(Application::PersistentDataPath() + "/preferences.json").value_or(""));
  child.Expect(stored && (*stored)["lesson_star"] == 1, "preferences.json holds the progress again");
  WinOneActivity(child);
  ExpectLogged(child, "preferences.json is damaged");
}

// Values that no play can store, of any size or form: the map opens all that the stars allow at once, takes touches
// soon, and the file holds the values within their bounds.
void StartWithProgressThatMakesNoSense(Child& child) {
  child.Reopen([](EngineOptions& options) {
    const std::string path = options.dataDir + "/preferences.json";
    Json stored = Json::TryParse(Files::Read(path).value_or("")).value_or(Json::Object());
    stored.Set("lesson", int64_t{99'999'999'999});
    stored.Set("lesson_star", int64_t{5'000'000'000});
    stored.Set("coin", "as written by hand");
    stored.Set("unitQuiz", "many");
    std::string text = stored.Dump();
    text.replace(text.find("\"as written by hand\""), std::string_view("\"as written by hand\"").size(), "1e12");
    Files::Write(path, text);
  });
  child.Launch();
  child.WaitForScene("MainScene");
  child.WaitUntil(
      "the map to take touches", [] { return !MainManager::Instance->touchBan; }, 15);
  const auto progress = _1_Activity::Framework::Common::ActivityProgressManager::Instance()->GetProgress();
  child.Expect(progress.lesson == 57 && progress.stars == 248 && progress.coins == 1'000'000'000,
               "every lesson is open");
  const auto stored = Json::TryParse(Files::Read(Application::PersistentDataPath() + "/preferences.json").value_or(""));
  child.Expect(
      stored && (*stored)["lesson"] == 57 && (*stored)["lesson_star"] == 248 && (*stored)["coin"] == 1'000'000'000,
      "preferences.json holds the progress within its bounds");
  ExpectLogged(child, "\"lesson\" of 99999999999 makes no sense");
  ExpectLogged(child, "\"lesson_star\" of 5000000000 makes no sense");
  ExpectLogged(child, "\"coin\" of 1000000000000 makes no sense");
  ExpectLogged(child, "\"unitQuiz\" holds \"many\"");
}

const Walk badDisk("bad-disk",
                   {FirstStartOnAFullDisk, WinOneActivity, WinOnAFullDisk, StartWithDamagedPreferences,
                    StartWithProgressThatMakesNoSense, [](Child& child) { PlayOnAReadOnlyFolder(child, false); },
                    [](Child& child) { PlayOnAReadOnlyFolder(child, true); }});

}  // namespace
}  // namespace playthrough::mishaps
