/*
 * Runs the app frame by frame for a walk, and turns its touches, keys and waits into engine input.
 * Frames go through `Step`, which advances the engine by a fixed time, adds to the shared tally,
 * throws for errors that the log listener has gathered, and then calls `afterFrame`. Waits loop
 * over `Step`, and touches are followed by a wait or a step, so that the app gets frames in which
 * to see them.
 */
#include "tests/playthrough/driver/child.h"

#include <ctime>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/graphic.h"
#include "engine/objects/scenes.h"
#include "engine/physics/collider.h"
#include "engine/runtime/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"

namespace playthrough {

using namespace engine;

namespace {

constexpr int kFinger = 0;
// Of the screen's shorter side. A little under a tenth, as things breathe and bounce.
constexpr float kSmallestTarget = 0.085f;

// Processor time of this thread alone, so time spent asleep or pushed aside by other work is not
// counted.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Tokens and signatures are long runs of hexadecimal digits.
bool HoldsAToken(const std::string& line) {
  int run = 0;
  // Any other character starts the count again, so a hyphenated UUID, with runs of 12 at most,
  // passes.
  return std::ranges::any_of(line, [&](unsigned char c) { return (run = std::isxdigit(c) ? run + 1 : 0) >= 32; });
}

// In world units.
std::optional<Rect> DrawnArea(const Object& thing) {
  std::optional<Rect> area;
  for (const DrawItem& item : DrawOrder::Collect()) {
    // Fading counts together: an item at 0.5 with a graphic at 0.15 gives 0.075 and is taken as
    // invisible.
    if (!item.object->IsWithin(thing) || item.alpha * item.graphic->color.a < 0.1f) continue;
    const Rect bounds = item.graphic->WorldBounds().Intersection(item.clip.value_or(item.graphic->WorldBounds()));
    if (!bounds.Empty()) area = area.value_or(bounds).Including(bounds.min).Including(bounds.max);
  }
  return area;
}

// In screen pixels.
Rect TouchArea(const Object& thing) {
  const auto collider = thing.Get<Collider>();
  // A thing with both a rectangle and a collider goes by the rectangle only if it is a
  // `Selectable`. One with neither, and nothing drawn, gives an empty area at its own position.
  const bool widget = !thing.LocalRect().Empty() && (!collider || thing.Get<Selectable>());
  const Rect area = widget     ? thing.LocalToWorld().BoundsOf(thing.LocalRect())
                    : collider ? collider->WorldBounds()
                               : DrawnArea(thing).value_or(Rect::Around(thing.ToWorld({}), {}));
  return Canvas::WorldToScreenFor(thing).BoundsOf(area);
}

}  // namespace

Child::Child(WalkOptions options, Tally& tally) : _options(std::move(options)), _tally(tally) {
  // Only gathers, and leaves the throwing to `CheckLog`, since an exception from here would pass
  // through whatever code was logging. Added before `Reopen`, so that lines from opening the app
  // are read too.
  _logListener = Log::AddListener([this](Log::Level level, const std::string& line) {
    const std::lock_guard lock(_logMutex);
    _log.push_back(line);
    const auto shows = [&](const std::string& secret) { return Contains(line, secret); };
    if (HoldsAToken(line) || std::ranges::any_of(_secrets, shows)) _errors.push_back("(a secret) " + line);
    const bool error = level == Log::Level::Error || Contains(line, "Exception]");
    if (level == Log::Level::Fault || (error && !_errorsAllowed)) _errors.push_back(line);
    if (!_errors.empty()) _tally.errorPending = true;
  });
  Reopen([](EngineOptions&) {});
  AudioSource::Played().AddListener([this](const AudioClip& clip) { ++_heard[clip.Name()]; });
}

void Child::Reopen(const std::function<void(EngineOptions&)>& meanwhile) {
  // The old app goes before the new one is built, so the two never exist together and `meanwhile`
  // runs while none is open.
  _app.reset();
  Settings::Clear();
  meanwhile(_options.engine);
  _app = std::make_unique<app::App>(_options.engine);
  Time::SetCalendar(std::chrono::system_clock::now());
}

Child::~Child() {
  // The app may still log while it closes, so the listener goes last; it must go, as it holds
  // `this`.
  _app.reset();
  Log::RemoveListener(_logListener);
}

void Child::Launch(const std::string& scene) {
  _app->Start(scene);
  // The frame that starts the app counts towards the time to the first picture instead.
  _launching = true;
  Step();
}

void Child::Step() {
  const double before = _options.timing ? ThreadMilliseconds() : 0;
  GetEngine().Step(_frameSeconds);
  if (_options.timing) {
    GetEngine().Draw();
    // The first timed frame after `Launch` only clears the flag. Frames beyond `kMaxTimedFrames`
    // are played but not recorded, which keeps the index inside the array.
    if (!std::exchange(_launching, false) && _tally.timedFrames < Tally::kMaxTimedFrames)
      _tally.frameMilliseconds[_tally.timedFrames++] = static_cast<float>(ThreadMilliseconds() - before);
    GetEngine().Present();
  }
  ++_tally.frames;
  _tally.playSeconds += _frameSeconds;
  CheckLog();
  if (afterFrame) afterFrame();
}

void Child::Wait(double seconds) {
  WaitAWhileFor([] { return false; }, seconds);
}

bool Child::WaitAWhileFor(const Condition& condition, double seconds) {
  // The condition is tried before the clock, so one that already holds costs no frame, and it gets
  // a last try after the final one. A wait of 0.05 s at 60 frames a second plays 3 frames.
  for (double waited = 0; !condition(); waited += _frameSeconds) {
    if (waited >= seconds) return false;
    Step();
  }
  return true;
}

void Child::WaitUntil(const std::string& what, const Condition& condition, double seconds) {
  if (!WaitAWhileFor(condition, seconds)) throw WalkFailure(Str("waited ", seconds, " s in vain for ", what));
}

void Child::WaitForScene(const std::string& name) {
  WaitUntil("the scene " + name, [&] { return Scenes::ActiveName() == name; });
}

Child::Thing Child::WaitFor(const std::string& path, double seconds) {
  WaitUntil(
      path, [&] { return Sees(path); }, seconds);
  return Find(path);
}

void Child::WaitToHear(const std::string& clip, double seconds) {
  WaitUntil(
      "the sound " + clip, [&, before = TimesHeard(clip)] { return TimesHeard(clip) > before; }, seconds);
}

bool Child::Sees(const Thing& thing) {
  return thing && thing->ActiveInHierarchy() && DrawnArea(*thing) && Rect{{}, Screen::Size()}.Contains(Where(thing));
}

Vec2 Child::Where(const Thing& thing) { return TouchArea(*thing).Center(); }

Vec2 Child::OnScreen(Vec3 worldPoint) { return Camera::Main()->WorldToScreenPoint(worldPoint); }

int Child::TimesHeard(const std::string& clip) const { return _heard.contains(clip) ? _heard.at(clip) : 0; }

void Child::Press(const Thing& thing) {
  Expect(static_cast<bool>(thing), "the thing to touch is there");
  Expect(Sees(thing), thing->Path() + " can be seen");
  const Rect area = TouchArea(*thing);
  const float shorterSide = std::min(Screen::Size().x, Screen::Size().y);
  // The longer side is measured: on a screen whose shorter side is 1080 pixels, it must reach 91.8
  // pixels.
  Expect(std::max(area.Width(), area.Height()) >= kSmallestTarget * shorterSide,
         thing->Path() + " is big enough to touch");
  if (thing->Get<Selectable>()) {
    // The hit may be a part of the widget, such as its label; anything else on top fails.
    const Thing hit = Pointer::Raycast(area.Center());
    Expect(hit && hit->IsWithin(*thing), Str(thing->Path(), " is not covered by ", hit ? hit->Path() : "a mask"));
  }
  Press(area.Center());
}

void Child::Press(Vec2 point) {
  Expect(Rect{{}, Screen::Size()}.Contains(point), Str("the touch at ", point, " is on the screen"));
  Input::FeedPress(kFinger, _finger = point);
  Wait(0.05);
}

void Child::MoveTo(Vec2 point, double seconds) {
  const Vec2 from = _finger;
  const Vec2 to{std::clamp(point.x, 0.f, Screen::Size().x), std::clamp(point.y, 0.f, Screen::Size().y)};
  // Even a move shorter than a frame takes one, and the last step has the fraction 1 and so lands
  // on `to`.
  const int frames = std::max(1, static_cast<int>(seconds / _frameSeconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::FeedMove(kFinger, _finger = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
}

void Child::Release() {
  Input::FeedRelease(kFinger, _finger);
  Wait(0.03);
}

void Child::Tap(const Thing& thing) {
  Press(thing);
  Release();
}

void Child::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Child::Tap(const std::string& path) {
  const Thing thing = WaitFor(path);
  // `last` starts empty, so normally a second look one frame later is needed, and a shift under 1
  // pixel counts as rest. If the thing never settles, the tap comes after 2 seconds anyway.
  const auto atRest = [&, last = Rect()]() mutable {
    const Rect now = thing ? TouchArea(*thing) : last;
    return Distance(std::exchange(last, now).max, now.max) < 1;
  };
  WaitAWhileFor(atRest, 2);
  Tap(thing);
}

void Child::Drag(const Thing& thing, Vec2 to, double seconds) {
  Press(thing);
  MoveTo(to, seconds);
  Wait(0.1);
  Release();
}

void Child::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Child::Type(const std::string& text) {
  Input::FeedText(text);
  Wait(0.1);
}

void Child::PressKey(Key key) {
  for (const bool down : {true, false}) {
    Input::FeedKey(key, down);
    Step();
  }
}

void Child::Expect(bool holds, const std::string& what) const {
  if (!holds) throw WalkFailure("expected that " + what);
}

void Child::KeepSecret(std::string text) {
  const std::lock_guard lock(_logMutex);
  _secrets.push_back(std::move(text));
}

std::vector<std::string> Child::LogLines() const {
  const std::lock_guard lock(_logMutex);
  return _log;
}

void Child::ForgetLog() {
  const std::lock_guard lock(_logMutex);
  _log.clear();
}

void Child::CheckLog() {
  const std::lock_guard lock(_logMutex);
  // Takes the list away while holding the lock. On a throw `errorPending` stays set, so the
  // failure is still on record.
  for (const std::string& line : std::exchange(_errors, {})) {
    if (std::ranges::none_of(_allowed, [&](const std::string& text) { return Contains(line, text); }))
      throw WalkFailure("the log says: " + line);
  }
  _tally.errorPending = false;
}

void Child::Shot(const std::string& name) {
  if (_options.shotsDir.empty() || std::ranges::count(_shotNames, name) > 0) return;
  _shotNames.push_back(name);
  // The number comes from the shared tally, so pictures keep their order across the lives of a
  // walk.
  Files::Write(Str(_options.shotsDir, "/", _options.walk, "-", Padded(++_tally.shots, 2), "-", name, ".png"),
               Screen::Capture()->EncodePng());
}

}  // namespace playthrough
