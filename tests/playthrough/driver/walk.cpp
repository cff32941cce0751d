#include "tests/playthrough/driver/walk.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <span>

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
    ReportFailure(child, failure.what());
    return false;
  }
}

bool LiveInOwnProcess(const Life& life, const WalkOptions& options, Tally& tally) {
  const pid_t process = fork();
  if (process == 0) std::exit(LiveThrough(life, options, tally) ? 0 : 1);
  int status = -1;
  rusage usage{};
  wait4(process, &status, 0, &usage);
  tally.peakKilobytes = std::max(tally.peakKilobytes, usage.ru_maxrss);
  if (std::exchange(tally.killExpected, false) && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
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

int Walk::Run(WalkOptions options) {
  const auto start = std::chrono::steady_clock::now();
  options.engine.dataDir = std::filesystem::temp_directory_path() / "gubblefin-walk-XXXXXX";
  if (!mkdtemp(options.engine.dataDir.data())) throw std::runtime_error("cannot make " + options.engine.dataDir);
  // Fresh pages are all zero, which is an empty tally.
  auto& tally =
      *static_cast<Tally*>(mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

  const bool passed = std::ranges::all_of(All().at(options.walk)(options),
                                          [&](const Life& life) { return LiveInOwnProcess(life, options, tally); });
  std::filesystem::remove_all(options.engine.dataDir);

  std::printf("%s %s: frames=%ld play_s=%.1f wall_s=%.1f", options.walk.c_str(), passed ? "passed" : "failed",
              tally.frames, tally.playSeconds,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  if (options.timing && tally.timedFrames > 0) PrintTiming(tally);
  std::printf("\n");
  return passed ? 0 : 1;
}

}  // namespace playthrough
