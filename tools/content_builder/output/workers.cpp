/*
 * Makes the missing products in forked processes. MakeMissing groups the jobs by round, and
 * RunQueue finishes one round before the next starts, so a job can read what earlier rounds put in
 * the cache. Workers claim jobs through a counter on the shared Board and hand products over
 * through the cache. After a failure the others finish their current job and stop, and the parent
 * reports the first failure it notices.
 */
#include "output/workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "support/refusal.h"

// The workers are processes, not threads, because the speech synthesisers keep global state.
namespace content {
namespace {

constexpr size_t kMostWorkers = 32;

using Queue = std::vector<const std::pair<const std::string, Job>*>;

// Lives in memory that all workers share.
struct Board {
  std::atomic<size_t> next = 0, done = 0;
  std::atomic<bool> failed = false;
  // Each worker writes only its own slot here and in `complaint`, so neither needs a lock.
  std::array<size_t, kMostWorkers> current{};
  std::array<std::array<char, 512>, kMostWorkers> complaint{};
};

std::shared_ptr<Board> ShareBoard() {
  void* memory = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) Refuse("cannot share memory with the workers");
  return {new (memory) Board, [](Board* board) { munmap(board, sizeof(Board)); }};
}

[[noreturn]] void Work(const Queue& queue, const Cache& cache, Board& board, size_t worker) {
  try {
    // The atomic increment gives each index to one worker. An index at or past the queue's size
    // means that nothing is left.
    for (size_t i; !board.failed && (i = board.next++) < queue.size(); ++board.done) {
      board.current[worker] = i;
      const auto& [id, job] = *queue[i];
      // Another builder that uses the same folder may have made the product since the queue was
      // filled.
      if (!cache.Has(id)) cache.Put(id, job.make(cache));
    }
  } catch (const std::exception& error) {
    // Copies at most 511 characters, so the last of the 512 zeroed ones still ends the text.
    std::strncpy(board.complaint[worker].data(), error.what(), board.complaint[worker].size() - 1);
    _exit(EXIT_FAILURE);
  }
  // Unlike exit, this does not flush output buffers copied from the parent, which would print
  // their text twice.
  _exit(EXIT_SUCCESS);
}

// A terminal sees one line count up; a log gets a line every few seconds.
void ShowProgress(size_t done, size_t total, int tick) {
  const bool terminal = isatty(STDOUT_FILENO);
  // Ticks are about 10 ms apart, so a terminal is updated every 0.1 s and a log every 5 s.
  if (tick % (terminal ? 10 : 500) != 9) return;
  fmt::print("Making content: {} of {}{}", done, total, terminal ? '\r' : '\n');
  std::fflush(stdout);
}

void RunQueue(const Queue& queue, const Cache& cache) {
  const std::shared_ptr<Board> board = ShareBoard();
  const size_t cores = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostWorkers);
  std::map<pid_t, size_t> workers;
  for (size_t worker = 0; worker < std::min(cores, queue.size()); ++worker) {
    const pid_t child = fork();
    if (child < 0) Refuse("cannot start a worker");
    if (child == 0) Work(queue, cache, *board, worker);
    workers[child] = worker;
  }
  std::string failure;
  for (int tick = 0; !workers.empty(); ++tick) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ShowProgress(board->done, queue.size(), tick);
    std::erase_if(workers, [&](const auto& entry) {
      int status = 0;
      // Zero means that the worker is still running, so it stays in the map.
      if (waitpid(entry.first, &status, WNOHANG) == 0) return false;
      if (status != 0 && !board->failed.exchange(true)) {
        // A worker killed by a signal leaves no complaint, so the signal's description stands in
        // for it.
        failure =
            fmt::format("{}: {}", queue[board->current[entry.second]]->second.label,
                        WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : board->complaint[entry.second].data());
      }
      return true;
    });
  }
  if (board->failed) Refuse("{}", failure);
}

}  // namespace

size_t MakeMissing(const Plan& plan, const Cache& cache) {
  // A map, so that the rounds run in ascending order. The queues point into plan.jobs, which must
  // not change meanwhile.
  std::map<int, Queue> rounds;
  for (const auto& job : plan.jobs) {
    if (!cache.Has(job.first)) rounds[job.second.round].push_back(&job);
  }
  size_t made = 0;
  for (const auto& [round, queue] : rounds) {
    RunQueue(queue, cache);
    made += queue.size();
  }
  return made;
}

}  // namespace content
