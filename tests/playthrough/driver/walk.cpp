#include "tests/playthrough/driver/walk.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <thread>

#include "engine/core/log.h"
#include "engine/objects/scenes.h"

namespace playthrough {
namespace {

void ReportFailure(Child& child, const char* reason) {
  constexpr size_t kLinesShown = 15;
  const std::vector<std::string> log = child.LogLines();
  for (size_t i = log.size() - std::min(log.size(), kLinesShown); i < log.size(); ++i)
    std::printf("  log: %.300s\n", log[i].c_str());
  std::printf("FAILED in %s: %.600s\n", engine::Scenes::ActiveName().c_str(), reason);
  std::fflush(stdout);
  child.Shot("failure");
}

bool LiveThrough(const Life& life, const WalkOptions& options, Tally& tally) {
  engine::Log::SetConsoleLevel(engine::Log::Level::Fault);
  Child child(options, tally);
  try {
    life(child);
    child.CheckLog();
    return true;
  } catch (const std::exception& failure) {
    // First of all: a kill may end the process at any moment now.
    tally.lifeFailed = true;
    ReportFailure(child, failure.what());
    return false;
  }
}

bool LiveInOwnProcess(const Life& life, const WalkOptions& options, Tally& tally) {
  // Else the new process would print again what this one has not yet written out.
  std::fflush(stdout);
  const pid_t process = fork();
  if (process == 0) std::exit(LiveThrough(life, options, tally) ? 0 : 1);
  int status = -1;
  rusage usage{};
  wait4(process, &status, 0, &usage);
  tally.peakKilobytes = std::max(tally.peakKilobytes, usage.ru_maxrss);
  const bool killExpected = std::exchange(tally.killExpected, false);
  // A failed life fails the walk, whatever ended its process; so does an error that a kill kept unchecked.
  const bool failed = std::exchange(tally.lifeFailed, false);
  const bool unchecked = std::exchange(tally.errorPending, false) && WIFSIGNALED(status);
  if (unchecked && !failed) std::printf("FAILED: an error was logged just before the kill\n");
  if (failed || unchecked) return false;
  if (killExpected && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  if (WIFSIGNALED(status)) std::printf("FAILED: the app died of signal %d\n", WTERMSIG(status));
  return status == 0;
}

void PrintTiming(Tally& tally) {
  const std::span times(tally.frameMilliseconds, std::min(tally.timedFrames, Tally::kMaxTimedFrames));
  std::ranges::sort(times);
  std::printf(" p50_ms=%.2f p99_ms=%.2f max_ms=%.2f rss_mb=%ld", times[times.size() / 2],
              times[times.size() * 99 / 100], times.back(), tally.peakKilobytes / 1024);
}

}  // namespace

std::map<std::string, Walk::Plan>& Walk::All() {
  static std::map<std::string, Plan> all;
  return all;
}

namespace {

// The lives of one walk, on a data folder of their own, with the tally that their processes share.
class Stage final {
 public:
  explicit Stage(WalkOptions& options) : _options(options) {
    options.engine.dataDir = std::filesystem::temp_directory_path() / "gubblefin-walk-XXXXXX";
    if (!mkdtemp(options.engine.dataDir.data())) throw std::runtime_error("cannot make " + options.engine.dataDir);
  }
  ~Stage() {
    std::filesystem::remove_all(_options.engine.dataDir);
    munmap(&tally, sizeof(Tally));
  }

  bool Live(const Life& life) { return LiveInOwnProcess(life, _options, tally); }

  // Fresh pages are all zero, which is an empty tally.
  Tally& tally =
      *static_cast<Tally*>(mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

 private:
  const WalkOptions& _options;
};

}  // namespace

int Walk::Run(WalkOptions options) {
  const auto start = std::chrono::steady_clock::now();
  Stage stage(options);
  const bool passed =
      std::ranges::all_of(All().at(options.walk)(options), [&](const Life& life) { return stage.Live(life); });

  std::printf("%s %s: frames=%ld play_s=%.1f wall_s=%.1f", options.walk.c_str(), passed ? "passed" : "failed",
              stage.tally.frames, stage.tally.playSeconds,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  if (options.timing && stage.tally.timedFrames > 0) PrintTiming(stage.tally);
  std::printf("\n");
  return passed ? 0 : 1;
}

// The walks' judge itself, on lives whose outcome is known: a kill must never hide a failure.
int Walk::CheckHarness(WalkOptions options) {
  // A few milliseconds later, as a timed kill may come at any moment.
  const auto killSoon = [](Child& child) {
    child.GetTally().killExpected = true;
    std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      std::raise(SIGKILL);
    }).detach();
  };
  const struct {
    const char* what;
    Life life;
    bool passes;
  } cases[] = {
      // The kill comes as the process ends, once all that follows a failure is done, whether or not the
      // failure was marked.
      {"a life that fails and is then killed",
       [](Child& child) {
         child.GetTally().killExpected = true;
         std::atexit([] { std::raise(SIGKILL); });
         child.Expect(false, "a failure on purpose");
       },
       false},
      {"an error logged just before a kill",
       [&killSoon](Child& child) {
         engine::Log::Error("an error on purpose");
         killSoon(child);
         std::this_thread::sleep_for(std::chrono::seconds(2));
       },
       false},
      {"a kill that was not meant", [](Child&) { std::raise(SIGKILL); }, false},
      {"a kill that was meant",
       [&killSoon](Child& child) {
         killSoon(child);
         std::this_thread::sleep_for(std::chrono::seconds(2));
       },
       true},
      {"a life that passes", [](Child& child) { child.Wait(0.1); }, true},
  };
  Stage stage(options);
  int wrong = 0;
  for (const auto& [what, life, passes] : cases) {
    if (stage.Live(life) == passes) continue;
    std::printf("harness: %s was judged to %s\n", what, passes ? "fail" : "pass");
    ++wrong;
  }
  std::printf("harness %s: %zu of %zu cases judged right\n", wrong ? "failed" : "passed",
              std::size(cases) - static_cast<size_t>(wrong), std::size(cases));
  return wrong ? 1 : 0;
}

}  // namespace playthrough
