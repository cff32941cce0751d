#include <sys/mount.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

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

constexpr const char* kProgressKeys[] = {"lesson", "lesson_star", "unitQuiz", "coin"};
constexpr const char* kServerKeys[] = {"lesson", "activity", "coin"};

// No stored value of the progress is lower than the highest seen, on the device or on the server.
void ExpectNoDrop(Child& child) {
  Tally& tally = child.GetTally();
  for (int i = 0; i < std::ssize(kProgressKeys); ++i) {
    const int now = Prefs::GetInt(kProgressKeys[i]);
    child.Expect(now >= tally.stored[i],
                 Str("\"", kProgressKeys[i], "\" ", now, " is no lower than ", tally.stored[i]));
    tally.stored[i] = now;
  }
}

void ExpectNoDropOnTheServer(Child& child) {
  const Json onServer = ServerCopy(child, "signin", kFamilyEmail, kFamilyPassword).Progress();
  child.Expect(onServer["lesson"].IsInteger(), "the server answers with the progress, not " + onServer.Dump());
  Tally& tally = child.GetTally();
  for (int i = 0; i < std::ssize(kServerKeys); ++i) {
    const int now = onServer[kServerKeys[i]].IntOr(0);
    child.Expect(now >= tally.onServer[i],
                 Str("the server's \"", kServerKeys[i], "\" ", now, " is no lower than ", tally.onServer[i]));
    tally.onServer[i] = now;
  }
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

void ExpectNothingLost(Child& child) {
  ExpectNoDrop(child);
  ExpectFilesWhole(child);
}

void PlayTheCurrentLesson(Child& child) {
  const int lesson = Prefs::GetInt("lesson", 1);
  PlayLesson(child, std::min(lesson, 56));
  child.Expect(Prefs::GetInt("lesson") == std::min(lesson + 1, 57), "the path goes on");
}

// The end comes by the machine's clock, so it can fall in the middle of any write. Every other one is aimed
// at the moments just after the progress has changed.
void PlayUntilKilled(Child& child, uint64_t seed) {
  ExpectNothingLost(child);
  RandomSource random(seed);
  const auto killAfter = [](int microseconds) {
    std::thread([microseconds] {
      std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
      std::raise(SIGKILL);
    }).detach();
  };
  Tally& tally = child.GetTally();
  tally.killExpected = true;
  if (seed % 2 == 0) killAfter(random.Range(0, 800'000));
  child.afterFrame = [&] {
    const auto before = std::to_array(tally.stored);
    ExpectNoDrop(child);
    if (!std::ranges::equal(before, tally.stored)) killAfter(random.Range(0, 30'000));
  };
  StartToTheMap(child);
  ExpectNoDropOnTheServer(child);
  while (true) PlayTheCurrentLesson(child);
}

std::vector<Life> Kills(const WalkOptions& options) {
  std::vector<Life> lives{SignUpAFamily};
  for (int kill = 0; kill < 20 * options.rounds; ++kill) {
    lives.emplace_back([seed = *options.engine.seed * 1000 + kill](Child& child) { PlayUntilKilled(child, seed); });
  }
  lives.emplace_back([](Child& child) {
    ExpectNothingLost(child);
    StartToTheMap(child);
    ExpectNoDropOnTheServer(child);
    PlayTheCurrentLesson(child);
  });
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
