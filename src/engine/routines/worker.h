#pragma once

#include <functional>

#include "engine/routines/task.h"

namespace engine {

// Runs `work` on a worker thread. It must not touch objects, components or `Ref`s; it hands back its
// result through something it captured, which may be read once the task is done.
Task<> RunOnWorker(std::function<void()> work);

// Runs `action` on the main thread at the start of the next frame. May be called from any thread.
void PostToMainThread(std::function<void()> action);

namespace detail {

// Work that nobody awaits, such as decoding ahead.
void RunInBackground(std::function<void()> work);
void RunPostedActions();
void WaitForWorkers();
void StopWorkers();

}  // namespace detail
}  // namespace engine
