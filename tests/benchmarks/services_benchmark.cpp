#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "local_services/local_services.h"

// The local services under floods from anyone on the machine: how far their folder grows, and what a crowd of
// sign-ins costs in memory and time. Each benchmark is one run; its counters are the figures.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr double MiB = 1024.0 * 1024.0;

std::optional<fs::path> TemporaryFolder(const char* name) {
  std::string folder = (fs::temp_directory_path() / (std::string("gubblefin-") + name + "-XXXXXX")).string();
  if (!mkdtemp(folder.data())) return std::nullopt;
  return folder;
}

// What the folder's files hold, counting a file by the larger of its length and the room it takes on disk.
std::uintmax_t SizeOf(const fs::path& folder) {
  std::uintmax_t total = 0;
  std::error_code vanished;
  for (fs::recursive_directory_iterator file(folder, vanished), end; file != end; file.increment(vanished)) {
    struct stat status {};
    if (stat(file->path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      total += static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, status.st_blocks * 512));
    }
  }
  return total;
}

// Looks at the folder over and over on a thread of its own, and keeps the largest size it saw.
class FolderWatch final {
 public:
  explicit FolderWatch(fs::path folder)
      : _folder(std::move(folder)), _thread([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) _peak = std::max(_peak.load(), SizeOf(_folder));
        }) {}

  double PeakMiB() const { return static_cast<double>(_peak.load()) / MiB; }

 private:
  const fs::path _folder;
  std::atomic<std::uintmax_t> _peak = 0;
  std::jthread _thread;
};

local_services::Options OptionsFor(const fs::path& folder) { return {folder / "data", folder / "content"}; }

json PostJson(httplib::Client& client, const std::string& path, const json& body, int* status = nullptr) {
  const auto reply = client.Post(path, body.dump(), "application/json");
  if (status) *status = reply ? reply->status : 0;
  return reply && reply->status == 200 ? json::parse(reply->body) : json();
}

const json Credentials = {{"email", "mom@example.org"}, {"password", "sea horses"}};

// Running services in a folder of their own, with one account signed up; both go at the end.
struct OneAccount {
  explicit OneAccount(const char* name) : folder(TemporaryFolder(name)) {
    if (!folder) return;
    services.emplace(OptionsFor(*folder));
    httplib::Client client(services->Root());
    PostJson(client, "/api/v1/account/signup", Credentials);
  }
  ~OneAccount() {
    services.reset();
    if (folder) fs::remove_all(*folder);
  }
  OneAccount(const OneAccount&) = delete;
  OneAccount& operator=(const OneAccount&) = delete;

  std::optional<fs::path> folder;
  std::optional<local_services::LocalServices> services;
};

// Eight clients of one account for 20 s: each signs in, refreshes its token twenty times, and signs in again.
void ServicesTokenFlood(benchmark::State& state) {
  const OneAccount account("token-flood");
  if (!account.folder) return state.SkipWithError("no temporary folder");
  const auto& services = account.services;
  const fs::path data = *account.folder / "data";
  for (auto _ : state) {
    const std::uintmax_t before = SizeOf(data);
    std::atomic<int> signIns = 0, refreshes = 0, refused = 0;
    {
      const FolderWatch watch(data);
      const auto end = std::chrono::steady_clock::now() + 20s;
      std::vector<std::jthread> clients;
      for (int made = 0; made < 8; ++made) {
        clients.emplace_back([&] {
          httplib::Client client(services->Root());
          while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            json session = PostJson(client, "/api/v1/account/signin", Credentials, &status);
            ++(status == 200 ? signIns : refused);
            for (int refresh = 0; refresh < 20 && status == 200 && std::chrono::steady_clock::now() < end; ++refresh) {
              session =
                  PostJson(client, "/api/v1/account/token", {{"refresh_token", session["refresh_token"]}}, &status);
              ++(status == 200 ? refreshes : refused);
            }
          }
        });
      }
      clients.clear();
      state.counters["peak_growth_MiB"] = watch.PeakMiB() - static_cast<double>(before) / MiB;
    }
    state.counters["growth_MiB"] = static_cast<double>(SizeOf(data)) / MiB - static_cast<double>(before) / MiB;
    state.counters["sign_ins"] = signIns.load();
    state.counters["refreshes"] = refreshes.load();
    state.counters["refused"] = refused.load();
  }
}
BENCHMARK(ServicesTokenFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Texts that do not shrink, so that a flood takes its whole length.
std::string Noise(std::mt19937& random, std::size_t length) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text(length, ' ');
  for (char& letter : text) letter = letters[random() % (sizeof letters - 1)];
  return text;
}

// Three lives, each flooded with 120 MiB of the longest reports and 45 MB of push records, and a fourth start.
// Each life ends as the app ends it, and the fourth start reads the account again.
void ServicesFloodedLives(benchmark::State& state) {
  const auto folder = TemporaryFolder("flooded-lives");
  if (!folder) return state.SkipWithError("no temporary folder");
  const fs::path services = *folder / "data/services";
  std::mt19937 random(7);
  for (auto _ : state) {
    const FolderWatch watch(services);
    int failed = 0;
    for (int life = 0; life < 4; ++life) {
      const local_services::LocalServices running(OptionsFor(*folder));
      httplib::Client client(running.Root());
      if (life == 0) PostJson(client, "/api/v1/account/signup", Credentials);
      int status = 0;
      PostJson(client, "/api/v1/account/signin", Credentials, &status);
      failed += status != 200;
      if (life == 3) break;
      for (int report = 0; report < 30; ++report) {
        const std::string body = "data=" + json({{"log", {Noise(random, 4 * 1024 * 1024 - 64)}}}).dump();
        const auto reply = client.Post("/q.php", body, "application/x-www-form-urlencoded");
        failed += !reply || reply->status != 200;
      }
      for (int device = 0; device < 3000; ++device) {
        PostJson(client, "/gubblefin/subscribe/", {{"deviceuid", Noise(random, 200)}, {"token", Noise(random, 15000)}},
                 &status);
        failed += status != 200;
      }
      state.counters["after_life_" + std::to_string(life + 1) + "_MiB"] = static_cast<double>(SizeOf(services)) / MiB;
    }
    state.counters["peak_MiB"] = watch.PeakMiB();
    state.counters["end_MiB"] = static_cast<double>(SizeOf(services)) / MiB;
    state.counters["failed"] = failed;
  }
  fs::remove_all(*folder);
}
BENCHMARK(ServicesFloodedLives)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

double StatusMiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0;
}

// Forty sign-ins of one account sent at the same moment: the process's peak memory above its resting size, and
// the time until the last is answered.
void ServicesFortySignIns(benchmark::State& state) {
  const OneAccount account("forty-sign-ins");
  if (!account.folder) return state.SkipWithError("no temporary folder");
  const auto& services = account.services;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5\n";  // The peak starts again from here.
    const double resting = StatusMiB("VmRSS");
    std::atomic<int> answered = 0;
    std::barrier start(40);
    const auto started = std::chrono::steady_clock::now();
    std::atomic<std::chrono::steady_clock::duration> last{};
    {
      std::vector<std::jthread> clients;
      for (int made = 0; made < 40; ++made) {
        clients.emplace_back([&] {
          httplib::Client client(services->Root());
          client.set_read_timeout(60s);
          start.arrive_and_wait();
          int status = 0;
          PostJson(client, "/api/v1/account/signin", Credentials, &status);
          answered += status == 200;
          const auto taken = std::chrono::steady_clock::now() - started;
          for (auto seen = last.load(); seen < taken && !last.compare_exchange_weak(seen, taken);) {
          }
        });
      }
    }
    state.counters["answered"] = answered.load();
    state.counters["last_answer_s"] = std::chrono::duration<double>(last.load()).count();
    state.counters["resting_MiB"] = resting;
    state.counters["peak_MiB"] = StatusMiB("VmHWM");
    state.counters["peak_above_resting_MiB"] = StatusMiB("VmHWM") - resting;
  }
}
BENCHMARK(ServicesFortySignIns)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
