#include "engine/runtime/engine.h"

#include <malloc.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/assets/translations.h"
#include "engine/audio/microphone.h"
#include "engine/audio/speakers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/display.h"
#include "engine/input/input.h"
#include "engine/objects/scenes.h"
#include "engine/objects/world.h"
#include "engine/physics/physics.h"
#include "engine/routines/worker.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/web/web.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"

namespace engine {
namespace {

// A scene of a thousand objects is freed within a third of a second.
constexpr size_t kObjectsFreedPerFrame = 64;

}  // namespace

std::string Engine::DefaultContentDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

Engine::Engine(EngineOptions options) {
  std::signal(SIGPIPE, SIG_IGN);
  // Blocks of up to 4 MiB, such as the textures the software driver makes, come from the heap, where a
  // freed one serves the next without fresh pages: the system zeroes each as it is first touched, which
  // costs more than filling it. What the heap holds free goes back once a scene has been freed. Larger
  // blocks get pages of their own, which go back as they are freed.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  // Otherwise most threads that allocate get a heap of their own (the software driver's, the workers',
  // the recogniser's), and what they free stays scattered among them.
  mallopt(M_ARENA_MAX, 2);
  Time::Reset();
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  Application::Reset(options.device, options.dataDir,
                     options.contentDir.empty() ? DefaultContentDir() : options.contentDir);
  Files::OpenDataFolder(options.dataDir);
  Prefs::Open(options.dataDir + "/preferences.json");
  Assets::Reset();
  Translations::Reset();

  const bool windowed = options.display == EngineOptions::Display::Window;
  if (options.width == 0 && !windowed) options.width = 1920, options.height = 1080;
  detail::ResetScreen(options.width, options.height);
  if (options.display != EngineOptions::Display::None)
    _display = std::make_unique<Display>(windowed, options.title, options.width, options.height);
}

Engine::~Engine() {
  World::Get().DestroyScene(true);
  detail::StopAllFibers();
  Prefs::Save();
  detail::StopWorkers();
  Web::Reset();
  Microphone::Stop();
  Voice::CloseDevice();
  Scenes::Reset();
  Tween::Reset();
  Physics::Reset();
  Pointer::Reset();
  Input::Reset();
}

void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  // After a hitch the game goes on where it was instead of leaping ahead.
  constexpr float kLongestFrame = 0.1f;
  constexpr int kPausedFrameRate = 10;
  for (Clock::time_point last = Clock::now(), due = last; !Application::Quitting();) {
    _display->PollEvents([this](bool paused) { SetPaused(paused); });
    const Clock::time_point now = Clock::now();
    Step(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), kLongestFrame));
    Draw();
    Present();
    due = std::max(
        Clock::now(),
        due + std::chrono::nanoseconds(1'000'000'000 / (_paused ? kPausedFrameRate : Application::TargetFrameRate())));
    std::this_thread::sleep_until(due);
  }
}

void Engine::Step(float seconds) {
  Time::Advance(seconds, _paused);
  if (_paused) return;
  World& world = World::Get();
  const bool stepped = !Display::Live();
  if (stepped) detail::WaitForWorkers();
  Web::Deliver(stepped);
  detail::RunPostedActions();
  detail::TurnScreen();
  Scenes::ActivateNext();

  Input::BeginFrame();
  world.StartNew();
  Pointer::Dispatch();
  StepPhysics();
  world.Update();
  detail::ResumeFibers(Wait::Moment::Frame);
  Tween::AdvanceAll();
  Physics::HoldBodies();
  world.LateUpdate();
  Canvas::ForceUpdate();
  detail::ResumeFibers(Wait::Moment::EndOfFrame);
  world.DestroyDoomed();
  // What a scene freed stays with the process, scattered among the threads' heaps, until it is handed
  // back; over many scenes that adds up to more than any one scene holds.
  if (world.FreeSome(kObjectsFreedPerFrame)) detail::RunInBackground([] { malloc_trim(0); });
  Prefs::EndFrame();
}

void Engine::StepPhysics() {
  Time::SetInFixedStep(true);
  for (_physicsDebt += Time::UnscaledDelta() * Time::Scale(); _physicsDebt >= Time::kFixedDelta;
       _physicsDebt -= Time::kFixedDelta) {
    World::Get().FixedUpdate();
    Physics::Step();
    detail::ResumeFibers(Wait::Moment::PhysicsStep);
  }
  Time::SetInFixedStep(false);
}

void Engine::Draw() {
  if (_display) _display->Draw();
}

void Engine::Present() {
  if (_display) _display->Present();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  if (paused) Input::ReleaseAll();
  Voice::PauseAll(paused);
  World::Get().AnnouncePause(paused);
  Prefs::Save();
}

}  // namespace engine
