#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/objects/object.h"

namespace engine {

// Keyframes and events for an object and those below it. Times are seconds.
//
//   Clip(0.6f).Loop().MoveY({0, 30, 0}).On("arm_left").Rotate({0, -40, 0}).Call(0.3f, &Lantern::Flash)
//
// Moves, scales, turns and alpha go into the pose, relative to where the object stands, and are undone
// when the state is left.
class Clip final {
 public:
  enum class Property { MoveX, MoveY, ScaleX, ScaleY, Rotation, Alpha, Custom };
  using Driver = std::function<void(Object& target, float value)>;

  struct Track {
    std::string target;
    Property property;
    Curve curve;
    Driver drive;
    // The track's own time starts at `start`, and repeats every `length` if it loops.
    float start;
    float length;
    bool loop;
  };

  struct Cue {
    float time;
    std::function<void(Object& animated)> call;
  };

  explicit Clip(float length = 1) : _length(length) {}

  Clip& Loop(bool loop = true);
  // The tracks that follow move the object of this name below the animated one, if there is one; "" is that object
  // itself.
  Clip& On(std::string target);

  Clip& MoveX(Curve curve) { return Add(Property::MoveX, std::move(curve)); }
  Clip& MoveY(Curve curve) { return Add(Property::MoveY, std::move(curve)); }
  Clip& ScaleX(Curve curve) { return Add(Property::ScaleX, std::move(curve)); }
  Clip& ScaleY(Curve curve) { return Add(Property::ScaleY, std::move(curve)); }
  Clip& Scale(const Curve& curve) { return ScaleX(curve).ScaleY(curve); }
  Clip& Rotate(Curve curve) { return Add(Property::Rotation, std::move(curve)); }
  Clip& Alpha(Curve curve) { return Add(Property::Alpha, std::move(curve)); }
  // For the whole state, through the pose's alpha.
  Clip& Show() { return Alpha({1}); }
  Clip& Hide() { return Alpha({0}); }
  // These two are not undone when the state is left.
  Clip& Drive(Curve curve, Driver drive) { return Add(Property::Custom, std::move(curve), std::move(drive)); }
  Clip& SetActive(float time, bool active);

  // Plays another clip within this one, from `start`; its own tracks go to the current target.
  Clip& With(const Clip& other, float start = 0);

  Clip& Call(float time, std::function<void(Object& animated)> call);
  // Calls a method of the nearest such component on the animated object or above it.
  template <class T, class Result, class... Params, class... Args>
  Clip& Call(float time, Result (T::*method)(Params...), Args... args) {
    return Call(time, [=](Object& animated) { ((*animated.GetInParents<T>()).*method)(args...); });
  }

  float Length() const { return _length; }
  bool Loops() const { return _loop; }
  const std::vector<Track>& Tracks() const { return _tracks; }
  const std::vector<Cue>& Cues() const { return _cues; }

 private:
  Clip& Add(Property property, Curve curve, Driver drive = {});

  float _length;
  bool _loop = false;
  std::string _target;
  std::vector<Track> _tracks;
  std::vector<Cue> _cues;
};

}  // namespace engine
