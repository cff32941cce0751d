#include <sys/resource.h>

#include <csignal>
#include <filesystem>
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

constexpr const char* kProgressKeys[] = {"lesson", "lesson_star", "coin"};

void ExpectNothingLost(Child& child) {
  for (int i = 0; i < 3; ++i) {
    child.Expect(Prefs::GetInt(kProgressKeys[i]) >= child.GetTally().stored[i],
                 Str("\"", kProgressKeys[i], "\" is no lower than before"));
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(Application::PersistentDataPath())) {
    const std::string path = file.path();
    child.Expect(!Contains(path, "damaged") && (!path.ends_with(".json") || Json::TryParse(Files::Read(path).value())),
                 path + " is whole");
  }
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
    for (int i = 0; i < 3; ++i) {
      if (std::exchange(tally.stored[i], Prefs::GetInt(kProgressKeys[i])) < Prefs::GetInt(kProgressKeys[i]))
        killAfter(random.Range(0, 30'000));
    }
  };
  StartToTheMap(child);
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
    PlayTheCurrentLesson(child);
  });
  return lives;
}

const Walk kills("kills", Kills);

void ExpectLogged(Child& child, const std::string& text) {
  child.Expect(std::ranges::any_of(child.LogLines(), [&](const std::string& line) { return Contains(line, text); }),
               "the log says " + text);
}

// No file may grow at all, which is how a full disk looks from inside.
void FillTheDisk(Child& child, bool firstStart) {
  child.AllowErrors();
  child.Reopen([firstStart](EngineOptions& options) {
    if (firstStart) std::filesystem::remove_all(options.dataDir);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &nothing);
  });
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

// Values that no play can store: the map opens all that the stars allow at once, and takes touches soon.
void StartWithProgressThatMakesNoSense(Child& child) {
  Prefs::SetInt("lesson_star", 300);
  Prefs::SetInt("coin", -4);
  Prefs::SetString("unitQuiz", "many");
  child.Launch();
  child.WaitForScene("MainScene");
  child.WaitUntil(
      "the map to take touches", [] { return !MainManager::Instance->touchBan; }, 15);
  const auto progress = _1_Activity::Framework::Common::ActivityProgressManager::Instance()->GetProgress();
  child.Expect(progress.lesson == 57 && progress.stars == 248 && progress.coins == 0, "every lesson is open");
  ExpectLogged(child, "\"lesson_star\" of 300 makes no sense");
  ExpectLogged(child, "\"coin\" of -4 makes no sense");
  ExpectLogged(child, "\"unitQuiz\" holds \"many\"");
}

const Walk badDisk("bad-disk", {FirstStartOnAFullDisk, WinOneActivity, WinOnAFullDisk, StartWithDamagedPreferences,
                                StartWithProgressThatMakesNoSense});

}  // namespace
}  // namespace playthrough::mishaps
