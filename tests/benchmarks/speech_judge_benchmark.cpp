#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "tests/playthrough/driver/hearing.h"

namespace {

using Verdict = playthrough::Ear::Verdict;

// The lists of scripts/speech-sets, and how often a card should praise each at most or at least.
struct Row {
  const char* list;
  const char* label;
  const char* goal;
};
constexpr Row kRows[] = {
    {"right", "the right word, adults", ">= 92 %"},
    {"high", "the same, four semitones higher", ">= 85 %"},
    {"other", "a different word of the course", "<= 1 %"},
    {"twin", "a near twin on the other card", "<= 10 %"},
    {"foreign", "speech in another language", "<= 2 %"},
    {"noise", "sounds that are not speech", "<= 1 %"},
    {"silence", "silence", "never"},
};

// In kilobytes, from the kernel's account of this process.
long Memory(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::atol(line.c_str() + field.size() + 1);
  }
  return 0;
}

double Percent(int part, int whole) { return whole ? 100.0 * part / whole : 0; }

// Judges every recording of one set and prints the table: how often the card praised it, and how often the
// recogniser heard any phrase at all. The card's text is handed to the recogniser, as the activity does. The
// time is the recogniser's, after the utterance detector has closed.
void SpeakingJudge(benchmark::State& state, const std::string& set) {
  const std::filesystem::path dir = std::filesystem::path(std::getenv("SPEECH_SETS") ?: "build/speech-sets") / set;
  if (!std::filesystem::exists(dir)) return state.SkipWithError("make the sets first: scripts/speech-sets");
  const long before = Memory("VmRSS");
  playthrough::Ear ear;
  const long loaded = Memory("VmRSS");
  std::vector<double> seconds;
  for (auto _ : state) {
    std::cout << "\n" << set << " set" << engine::Str("\n", std::string(72, '-'), "\n");
    std::printf("%-34s %6s %9s %7s %8s\n", "", "count", "praised", "heard", "goal");
    for (const Row& row : kRows) {
      int count = 0, praised = 0, heard = 0;
      std::ifstream list(dir / (std::string(row.list) + ".txt"));
      if (!list) continue;
      for (std::string line; std::getline(list, line);) {
        const size_t equals = line.rfind('=');
        const std::string card = line.substr(equals + 1);
        const auto utterance =
            ear.Utterance(playthrough::AsMicrophoneSamples(*engine::Files::Read(line.substr(0, equals))));
        const auto start = std::chrono::steady_clock::now();
        const std::string text = ear.Transcribe(utterance, card);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const Verdict verdict = ear.Judge(text, card);
        ++count, praised += verdict == Verdict::Right, heard += verdict != Verdict::None;
      }
      std::printf("%-34s %6d %8.1f%% %6.1f%% %8s\n", row.label, count, Percent(praised, count), Percent(heard, count),
                  row.goal);
    }
  }
  std::ranges::sort(seconds);
  const auto at = [&](double share) { return seconds.empty() ? 0 : seconds[(seconds.size() - 1) * share]; };
  state.counters["decode_p50_ms"] = 1000 * at(0.5);
  state.counters["decode_p90_ms"] = 1000 * at(0.9);
  state.counters["decode_max_ms"] = 1000 * at(1);
  state.counters["model_mb"] = (loaded - before) / 1024.0;
  state.counters["peak_rss_mb"] = Memory("VmHWM") / 1024.0;
}

BENCHMARK_CAPTURE(SpeakingJudge, tune, std::string("tune"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SpeakingJudge, measure, std::string("measure"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SpeakingJudge, people_tune, std::string("people-tune"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(SpeakingJudge, people_measure, std::string("people-measure"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
