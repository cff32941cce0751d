#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"
#include "tests/playthrough/proofs/mutator.h"

// Each trial spoils replies, stored files and the launch link, and goes as far as it then can. It may end in
// any error, but not in a crash or a hang; and with the spoiling over, the app must start and play again.
namespace playthrough::mutations {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr auto kLink = "gubblefin://open?action=loginpopup&amp;a=%41+b";
constexpr auto kEvent =
    R"([{"event_id": "e", "start_date": "20200101000000", "end_date": "29990101000000", "language": ["en"],
  "url": "gubblefin://open?a=1", "expose": {"type": "other", "value": 1}, "condition": {"restricted_country": ["XX"]},
  "dialog": {"type": "alert", "title": "News", "message": "Hello"}}])";

void PlayOnPath(Child& child, const std::string& walk) {
  OpenOnPath(child, walk);
  PlayActivity(child);
}

void StartWithAnEvent(Child& child) {
  Files::Write(Application::PersistentDataPath() + "/services/events.json", kEvent);
  Time::SetCalendar(Time::Calendar() + std::chrono::hours(3));
  StartToTheMap(child);
  child.Tap("buttons/ok");
  TapLesson(child, 1);
  WaitForActivity(child);
  PlayActivity(child);
}

void SignInAndEdit(Child& child) {
  Files::Remove(Application::PersistentDataPath() + "/system/account.json");
  child.Launch("LoginScene");
  child.Tap("loginBtn");
  PassGate(child);
  SignIn(child, kFamilyEmail, kFamilyPassword);
  WaitForMap(child);
  child.Tap("profileBtn");
  PassGate(child);
  child.Tap("completeBtn");
  child.WaitFor("okBtn");
}

// Every trial starts from a copy of the folder that the first life left.
void Trial(Child& child, const Life& journey, uint64_t seed) {
  RandomSource random(seed);
  // A spoilt address must not lead off this machine.
  for (const char* variable : {"http_proxy", "https_proxy", "all_proxy"}) setenv(variable, "http://127.0.0.1:1", 1);
  Log::SetConsoleLevel(static_cast<Log::Level>(static_cast<int>(Log::Level::Fault) + 1));
  child.AllowLog("");
  child.Reopen([&](EngineOptions& options) {
    const std::string original = options.dataDir + "/original", copy = options.dataDir + "/trial";
    fs::remove_all(copy);
    fs::copy(original, copy, fs::copy_options::recursive);
    std::vector<fs::path> files(fs::recursive_directory_iterator(copy), {});
    std::ranges::sort(files);
    for (const fs::path& file : files) {
      if (fs::is_regular_file(file) && random.Range(0, 5) == 0)
        Files::Write(file, Mutated(Files::Read(file).value(), random));
    }
    options.dataDir = copy;
    options.device.link = Mutated(kLink, random);
  });
  const MutatingProxy proxy(seed);
  try {
    journey(child);
    ++child.GetTally().trialsCompleted;
  } catch (const WalkFailure&) {
    child.Wait(20);
  }
}

void MakeTheOriginal(Child& child) {
  child.Reopen([](EngineOptions& options) { options.dataDir += "/original"; });
  SignUpAFamily(child);
  TapLesson(child, 1);
  WaitForActivity(child);
  PlayActivity(child);
}

void StartAgain(Child& child) {
  child.AllowErrors();
  child.Reopen([](EngineOptions& options) {
    options.dataDir += "/trial";
    Files::Remove(options.dataDir + "/services/events.json");
  });
  StartToTheMap(child);
}

std::vector<Life> Trials(const WalkOptions& options) {
  const Life journeys[] = {StartWithAnEvent, SignInAndEdit, StartWithAnEvent,
                           [](Child& child) { PlayOnPath(child, "song"); },
                           [](Child& child) { PlayOnPath(child, "writing"); }};
  std::vector<Life> lives{MakeTheOriginal};
  for (int trial = 0; trial < 20 * options.rounds; ++trial) {
    lives.emplace_back([journey = journeys[trial % std::size(journeys)],
                        seed = *options.engine.seed * 10000 + trial](Child& child) { Trial(child, journey, seed); });
    lives.emplace_back(StartAgain);
  }
  lives.emplace_back([](Child& child) {
    std::printf("%d trials reached their end\n", child.GetTally().trialsCompleted);
    child.Expect(child.GetTally().trialsCompleted > 0, "the trials get far enough to show anything");
  });
  return lives;
}

const Walk walk("mutations", Trials);

}  // namespace
}  // namespace playthrough::mutations
