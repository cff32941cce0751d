/*
 * Builds a clip by chained calls: a track takes the target and length of that moment, and cues are
 * kept sorted by time.
 */
#include "engine/animation/clip.h"

namespace engine {

Clip& Clip::Loop(bool loop) {
  _loop = loop;
  return *this;
}

Clip& Clip::On(std::string target) {
  _target = std::move(target);
  return *this;
}

Clip& Clip::Add(Property property, Curve curve, Driver drive) {
  _tracks.push_back({_target, property, std::move(curve), std::move(drive), 0, _length, false});
  return *this;
}

Clip& Clip::SetActive(float time, bool active) {
  return Call(time, [target = _target, active](Object& animated) {
    if (const Ref<Object> object = target.empty() ? &animated : animated.FindBelow(target)) object->SetActive(active);
  });
}

Clip& Clip::With(const Clip& other, float start) {
  for (Track track : other._tracks) {
    if (track.target.empty()) track.target = _target;
    track.start += start;
    // The track keeps its own length, so a looping clip of 0.2 seconds repeats within a longer
    // one.
    track.loop |= other._loop;
    _tracks.push_back(std::move(track));
  }
  for (const Cue& cue : other._cues) Call(cue.time + start, cue.call);
  return *this;
}

Clip& Clip::Call(float time, std::function<void(Object&)> call) {
  // A cue past the end moves to it: in a clip of 0.6 seconds, 1 becomes 0.6. Cues at the same time
  // stay in the order they were added.
  const float within = std::min(time, _length);
  _cues.insert(std::ranges::upper_bound(_cues, within, {}, &Cue::time), {within, std::move(call)});
  return *this;
}

}  // namespace engine
