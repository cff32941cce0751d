/*
 * Turns raw presses, moves, keys and text into an input state that holds from one BeginFrame to
 * the next. The feeding calls only store: finger and mouse events join a queue, while key, wheel
 * and text changes gather in `nextKeys`. BeginFrame ages the touches, applies queued events until
 * one has to wait, then swaps the gathered keys in. The getters read the result from the shared
 * `input` object, and the mouse button is answered from the first touch.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

struct FingerEvent {
  TouchPhase phase;
  int finger;
  Vec2 position;
};

// `held` carries over from frame to frame; the other fields cover a single frame and start empty
// in the next.
struct KeyState {
  std::set<Key> held, pressed, released;
  std::string text;
  float wheel = 0;
};

struct InputState {
  std::deque<FingerEvent> queue;
  // `fingers[i]` is the device's number of `touches[i]`.
  std::vector<Touch> touches;
  std::vector<int> fingers;
  Vec2 mouse;
  bool fromFinger = false;
  KeyState keys, nextKeys;

  void AgeTouches() {
    // Runs backwards so that an erase shifts only entries already handled. Both lists lose the
    // same index, which keeps them paired.
    for (size_t i = touches.size(); i-- > 0;) {
      // Relies on Ended and Canceled standing last in TouchPhase. Such a touch has had its one
      // frame by now.
      if (touches[i].phase >= TouchPhase::Ended) {
        touches.erase(touches.begin() + static_cast<long>(i));
        fingers.erase(fingers.begin() + static_cast<long>(i));
      } else {
        touches[i].phase = TouchPhase::Stationary;
        touches[i].deltaPosition = {};
        touches[i].deltaTime = Time::UnscaledDelta();
      }
    }
  }

  void Begin(const FingerEvent& event) {
    // The lowest number not in use: while touches 0 and 2 are down, a new one gets 1.
    int id = 0;
    while (std::ranges::count(touches, id, &Touch::fingerId)) ++id;
    fromFinger = event.finger != Input::kMouse;
    fingers.push_back(event.finger);
    touches.push_back({id,
                       event.position,
                       event.position,
                       {},
                       Time::UnscaledDelta(),
                       1,
                       TouchPhase::Began,
                       fromFinger ? TouchType::Direct : TouchType::Indirect});
  }

  // False when the event has to wait for the next frame.
  bool Take(const FingerEvent& event) {
    const size_t index = std::ranges::find(fingers, event.finger) - fingers.begin();
    if (index == fingers.size()) {
      // Without a touch for this finger, only a press opens one. A mouse move still updates the
      // pointer, so it can hover; the rest is dropped.
      if (event.phase == TouchPhase::Began) Begin(event);
      if (event.finger == Input::kMouse) mouse = event.position;
      return true;
    }
    Touch& touch = touches[index];
    // A touch shows one beginning or end per frame. Press, move and release fed together give
    // Began in the first frame and Ended, with the whole movement, in the second. The waiting
    // event also holds back those queued behind it, other fingers' included.
    if (touch.phase == TouchPhase::Began || touch.phase >= TouchPhase::Ended) return false;
    // Moves within a frame add up: x going from 10 to 13 and then to 20 leaves a delta of 10.
    touch.deltaPosition += event.position - touch.position;
    touch.position = touch.rawPosition = event.position;
    if (event.phase >= TouchPhase::Ended) {
      touch.phase = event.phase;
    } else if (touch.deltaPosition != Vec2{}) {
      touch.phase = TouchPhase::Moved;
    }
    return true;
  }
} input;

bool FirstTouchIs(int button, auto test) {
  return button == 0 && !input.touches.empty() && test(input.touches[0].phase);
}

bool NamedButtonIn(const std::set<Key>& keys, const std::string& name) {
  return (name == "Submit" && keys.contains(Key::Enter)) || (name == "Cancel" && keys.contains(Key::Escape));
}

}  // namespace

bool Input::TouchSupported() { return input.fromFinger; }
const std::vector<Touch>& Input::Touches() { return input.touches; }
Vec2 Input::MousePosition() { return input.mouse; }
bool Input::GetMouseButton(int button) {
  return FirstTouchIs(button, [](TouchPhase phase) { return phase < TouchPhase::Ended; });
}
bool Input::GetMouseButtonDown(int button) {
  return FirstTouchIs(button, [](TouchPhase phase) { return phase == TouchPhase::Began; });
}
bool Input::GetMouseButtonUp(int button) {
  return FirstTouchIs(button, [](TouchPhase phase) { return phase >= TouchPhase::Ended; });
}
float Input::WheelNotches() { return input.keys.wheel; }
bool Input::GetKey(Key key) { return input.keys.held.contains(key); }
bool Input::GetKeyDown(Key key) { return input.keys.pressed.contains(key); }
bool Input::GetKeyUp(Key key) { return input.keys.released.contains(key); }
bool Input::GetButton(const std::string& name) { return NamedButtonIn(input.keys.held, name); }
bool Input::GetButtonDown(const std::string& name) { return NamedButtonIn(input.keys.pressed, name); }
bool Input::GetButtonUp(const std::string& name) { return NamedButtonIn(input.keys.released, name); }
const std::string& Input::TypedText() { return input.keys.text; }

void Input::FeedPress(int finger, Vec2 position) { input.queue.push_back({TouchPhase::Began, finger, position}); }
void Input::FeedMove(int finger, Vec2 position) { input.queue.push_back({TouchPhase::Moved, finger, position}); }
void Input::FeedRelease(int finger, Vec2 position) { input.queue.push_back({TouchPhase::Ended, finger, position}); }
void Input::FeedWheel(float notches) { input.nextKeys.wheel += notches; }
void Input::FeedText(std::string text) { input.nextKeys.text += text; }

void Input::FeedKey(Key key, bool down) {
  KeyState& keys = input.nextKeys;
  if (down && key == Key::Backspace) keys.text += '\b';
  // A repeated down of a held key is no new press, and an up without a down is ignored. Backspace
  // above still types once per repeat.
  if (down && keys.held.insert(key).second) keys.pressed.insert(key);
  if (!down && keys.held.erase(key)) keys.released.insert(key);
}

void Input::BeginFrame() {
  // Must come before the queue is read, or this frame's Began would turn Stationary before a
  // getter saw it.
  input.AgeTouches();
  while (!input.queue.empty() && input.Take(input.queue.front())) input.queue.pop_front();
  if (!input.touches.empty()) input.mouse = input.touches[0].position;
  // The replacement is built before the exchange, so it copies `held` while that is still there.
  input.keys = std::exchange(input.nextKeys, {.held = input.nextKeys.held});
}

void Input::ReleaseAll() {
  input.queue.clear();
  // The cancellations go through the queue, so touches show as Canceled in the next frame. One
  // that has already ended is gone by then, and its event does nothing.
  for (size_t i = 0; i < input.touches.size(); ++i)
    input.queue.push_back({TouchPhase::Canceled, input.fingers[i], input.touches[i].position});
  input.nextKeys = {};
}

void Input::Reset() { input = {}; }

}  // namespace engine
