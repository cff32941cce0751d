#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/input/input.h"
#include "engine/objects/object.h"
#include "lessons/progress/path_progress.h"

namespace playthrough {

enum class Temper {
  Careful,
  // Answers wrongly, lets go halfway and taps twice.
  Clumsy,
  // Waits for every hint first.
  Idle,
};

struct WalkOptions {
  engine::EngineOptions engine;
  Temper temper = Temper::Careful;
  std::string walk;
  std::string shotsDir;
  bool timing = false;
  // How many times a random walk goes through its bouts.
  int rounds = 1;
};

// What all the lives of one walk add up to. It lies in memory shared between their processes.
struct Tally {
  static constexpr long kMaxTimedFrames = 1 << 21;

  long frames = 0;
  // Those whose main-thread work was measured: all but the ones that start the app.
  long timedFrames = 0;
  double playSeconds = 0;
  int shots = 0;
  long peakKilobytes = 0;
  // For lives that are killed: that it was meant, the progress that the device had stored once its saves
  // returned, and the highest that the server held.
  bool killExpected = false;
  _1_Activity::Framework::Common::PathProgress stored;
  _1_Activity::Framework::Common::PathProgress onServer;
  // Set by the life's own process the moment it fails, or logs an error that is not yet checked, so that a
  // kill that follows cannot hide it.
  bool lifeFailed = false;
  bool errorPending = false;
  // For the trials on spoilt files and replies: the progress they start from, and how many reached their end.
  _1_Activity::Framework::Common::PathProgress original, startOfTrial;
  int trialsCompleted = 0;
  int trialsSignedOut = 0;
  bool servicesSpoilt = false;
  float frameMilliseconds[kMaxTimedFrames];
};

struct WalkFailure final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the real app on the stepped clock. It may read the scene to decide what to do, but acts only by
// touches, keys and the microphone, and only on what it can see. Whatever goes wrong throws `WalkFailure`.
class Child final {
 public:
  using Thing = engine::Ref<engine::Object>;
  using Condition = std::function<bool()>;

  Child(WalkOptions options, Tally& tally);
  ~Child();

  // Until this is called, the walk may prepare preferences and files as earlier play would have left them.
  void Launch(const std::string& scene = {});

  // Before `Launch`: closes the data folder, lets `meanwhile` change it or the device, and opens it again.
  void Reopen(const std::function<void(engine::EngineOptions&)>& meanwhile);

  bool IsClumsy() const { return _options.temper == Temper::Clumsy; }
  bool IsIdle() const { return _options.temper == Temper::Idle; }
  const WalkOptions& Options() const { return _options; }
  Tally& GetTally() { return _tally; }
  engine::Engine& GetEngine() { return _app->GetEngine(); }
  void SetFrameRate(int framesPerSecond) { _frameSeconds = 1.f / static_cast<float>(framesPerSecond); }

  // Waiting.
  void Step();
  // Runs after every frame.
  std::function<void()> afterFrame;
  void Wait(double seconds);
  void WaitUntil(const std::string& what, const Condition& condition, double seconds = 60);
  // As `WaitUntil`, but answers false instead of failing.
  bool WaitAWhileFor(const Condition& condition, double seconds);
  void WaitForScene(const std::string& name);
  // For a visible object of that name or path.
  Thing WaitFor(const std::string& path, double seconds = 60);
  template <class T>
  engine::Ref<T> WaitFor(double seconds = 60) {
    engine::Ref<T> found;
    WaitUntil(
        typeid(T).name(), [&] { return static_cast<bool>(found = engine::FindOfType<T>()); }, seconds);
    return found;
  }
  // For the next time that a clip of this name starts.
  void WaitToHear(const std::string& clip, double seconds = 60);

  // Seeing. Points are screen pixels.
  // Whether it is active, draws something, and has its middle on the screen.
  static bool Sees(const Thing& thing);
  static bool Sees(const std::string& path) { return Sees(engine::Find(path)); }
  // The middle of its rectangle, or else of its collider, or else of what it draws.
  static engine::Vec2 Where(const Thing& thing);
  static engine::Vec2 OnScreen(engine::Vec3 worldPoint);
  int TimesHeard(const std::string& clip) const;

  // Touching. A thing must be visible and big enough for a small finger; a widget must also be uncovered.
  void Press(const Thing& thing);
  void Press(engine::Vec2 point);
  void MoveTo(engine::Vec2 point, double seconds = 0.4);
  void Release();
  void Tap(const Thing& thing);
  void Tap(engine::Vec2 point);
  // Waits until the thing has appeared and come to rest.
  void Tap(const std::string& path);
  void Drag(const Thing& thing, engine::Vec2 to, double seconds = 0.5);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5);
  void Type(const std::string& text);
  void PressKey(engine::Key key);

  // Checking.
  void Expect(bool holds, const std::string& what) const;
  // Errors with this text in them are to be expected. Any other error, fault or "[Exception]" fails the walk.
  void AllowLog(std::string text) { _allowed.push_back(std::move(text)); }
  // For walks that break things on purpose: only faults and secrets fail them.
  void AllowErrors() { _errorsAllowed = true; }
  // The walk fails if this text, or anything like a token or a signature, is logged from now on.
  void KeepSecret(std::string text);
  std::vector<std::string> LogLines() const;
  // For a long life, whose log would otherwise grow with it.
  void ForgetLog();
  void CheckLog();
  // Saves a picture, if pictures were asked for, the first time that this name is used.
  void Shot(const std::string& name);

 private:
  WalkOptions _options;
  Tally& _tally;
  std::unique_ptr<app::App> _app;
  float _frameSeconds = 1.f / 60;
  bool _launching = false;
  engine::Vec2 _finger;
  std::map<std::string, int> _heard;
  std::vector<std::string> _shotNames;

  std::atomic<bool> _errorsAllowed = false;
  int _logListener;
  mutable std::mutex _logMutex;
  std::vector<std::string> _log;
  std::vector<std::string> _errors;
  std::vector<std::string> _allowed;
  std::vector<std::string> _secrets{"Bearer ", "CloudFront-"};
};

}  // namespace playthrough
