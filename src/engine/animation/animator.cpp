/*
 * Plays named animation states on an object and the objects below it. Each layer holds its states,
 * transitions and clock; LateUpdate first takes a transition whose parameter matches, then
 * advances the clock, writes the tracks into the objects' poses, calls the cues passed and goes on
 * to the next state at the clip's end. Bindings are rebuilt in Enter, which first puts the fields
 * moved by the last state back to rest. LateUpdate runs the layers in the order they were added,
 * so a later one overwrites a field that an earlier one also moves.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

float& PoseField(Pose& pose, Clip::Property property) {
  switch (property) {
    case Clip::Property::MoveX:
      return pose.offset.x;
    case Clip::Property::MoveY:
      return pose.offset.y;
    case Clip::Property::ScaleX:
      return pose.scale.x;
    case Clip::Property::ScaleY:
      return pose.scale.y;
    case Clip::Property::Rotation:
      return pose.rotation;
    default:
      return pose.alpha;
  }
}

}  // namespace

struct Animator::Layer {
  // A track of the current state with its object.
  struct Binding {
    const Clip::Track* track;
    Ref<Object> target;
    // Whether an earlier track moves the same thing; this one then waits for its own start.
    bool follows;
  };

  const AnimatorState& Current() const { return *states.at(current); }

  // Gives states.size() for an unknown name, which the callers test for or use as the place to
  // append.
  size_t IndexOf(std::string_view name) const {
    return std::ranges::find_if(states, [name](const auto& state) { return state->name == name; }) - states.begin();
  }

  void Bind(Object& animated) {
    for (const Clip::Track& track : playing->clip.Tracks()) {
      const Ref<Object> target = track.target.empty() ? &animated : animated.FindBelow(track.target);
      if (!target) continue;
      // Say two MoveX tracks move one object and the second starts at 1 s: it follows, so the
      // first shows until then, and from 1 s the later binding overwrites it.
      const bool follows = std::ranges::any_of(bindings, [&](const Binding& other) {
        return other.target == target && other.track->property == track.property;
      });
      bindings.push_back({&track, target, follows});
    }
  }

  void Apply() const {
    const Clip& clip = playing->clip;
    // In a looping clip of 2 s, time 5 becomes 1. The length test keeps fmod from dividing by 0.
    const float clipTime = clip.Loops() && clip.Length() > 0 ? static_cast<float>(std::fmod(time, clip.Length()))
                                                             : static_cast<float>(time);
    // By index, as a custom track may change the state.
    for (size_t i = 0; i < bindings.size(); ++i) {
      const Clip::Track& track = *bindings[i].track;
      Object* target = bindings[i].target.Get();
      // A looping track keeps its own rhythm across the rounds of the clip.
      const double own = (track.loop ? time : clipTime) - track.start;
      if (!target || (own < 0 && bindings[i].follows)) continue;
      // With start 0, a looping track of 0.75 s is read at 0.5 when time is 5; from the clip's
      // time 1 it would be 0.25.
      const float value =
          track.curve.Evaluate(static_cast<float>(track.loop ? std::fmod(own, track.length) : own), track.length);
      if (track.drive) {
        track.drive(*target, value);
      } else {
        PoseField(target->EditPose(), track.property) = value;
      }
    }
  }

  std::vector<std::shared_ptr<const AnimatorState>> states;
  std::vector<Transition> transitions;
  float weight = 1;
  size_t current = 0;
  double time = 0;
  // Cues after this time are still to come.
  double cuedUntil = -1;
  // Counts the states entered, which tells whether a cue has left the state.
  int visit = 0;
  // Null while the animator does not run.
  std::shared_ptr<const AnimatorState> playing;
  std::vector<Binding> bindings;
};

Animator::Animator(std::vector<AnimatorState> states) { AddLayer(std::move(states)); }

Animator::Animator(const SharedStates& states) {
  _layers.push_back(std::make_unique<Layer>(Layer{*states}));
  // Current() needs at least one state, so an empty list gets a still one.
  if (_layers.back()->states.empty()) AddState({"", Clip(0)});
}

SharedStates Share(std::vector<AnimatorState> states) {
  std::vector<std::shared_ptr<const AnimatorState>> shared;
  shared.reserve(states.size());
  for (AnimatorState& state : states) shared.push_back(std::make_shared<const AnimatorState>(std::move(state)));
  return std::make_shared<const std::vector<std::shared_ptr<const AnimatorState>>>(std::move(shared));
}

Animator::Animator(const Animator& other)
    : Component(other), speed(other.speed), unscaledTime(other.unscaledTime), phase(other.phase) {
  // The copy shares the states but starts at the first one, with no parameters set.
  for (const auto& layer : other._layers)
    _layers.push_back(std::make_unique<Layer>(Layer{layer->states, layer->transitions, layer->weight}));
}

Animator::~Animator() = default;

int Animator::AddLayer(std::vector<AnimatorState> states) {
  const int index = static_cast<int>(_layers.size());
  _layers.push_back(std::make_unique<Layer>());
  if (states.empty()) states.push_back({"", Clip(0)});
  for (AnimatorState& state : states) AddState(std::move(state), index);
  if (Running()) Enter(*_layers.back(), 0, 0);
  return index;
}

Animator& Animator::AddState(AnimatorState state, int layer) {
  auto& states = _layers.at(layer)->states;
  const size_t index = _layers[layer]->IndexOf(state.name);
  // A new name among three states has index 3 and grows the list to 4; a known name is replaced.
  // If that state is playing, the old clip goes on until the next entry.
  states.resize(std::max(states.size(), index + 1));
  states[index] = std::make_shared<const AnimatorState>(std::move(state));
  return *this;
}

Animator& Animator::AddTransition(Transition transition, int layer) {
  _layers.at(layer)->transitions.push_back(std::move(transition));
  return *this;
}

void Animator::SetLayerWeight(int layer, float weight) {
  _layers.at(layer)->weight = weight;
  // Weight is an on-off switch, not a blend: at 0 LateUpdate skips the layer and its clock stands
  // still.
  if (weight == 0) Undo(*_layers[layer]);
}

bool Animator::HasState(std::string_view state) const {
  return std::ranges::any_of(_layers,
                             [state](const auto& layer) { return layer->IndexOf(state) < layer->states.size(); });
}

std::vector<std::string> Animator::StateNames() const {
  std::vector<std::string> names;
  for (const auto& layer : _layers) {
    for (const auto& state : layer->states) names.push_back(state->name);
  }
  return names;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  for (int i = 0; i < std::ssize(_layers); ++i) {
    Layer& candidate = *_layers[i];
    const size_t index = candidate.IndexOf(state);
    if ((layer >= 0 && layer != i) || index == candidate.states.size()) continue;
    // Asking again for the looping state that is current does not restart it; a state that does
    // not loop starts over.
    const bool goesOn = index == candidate.current && candidate.Current().clip.Loops() && normalizedTime == 0;
    if (!goesOn) Enter(candidate, index, normalizedTime);
    return;
  }
  Log::Fault(Owner().Path(), " has no animation state \"", state, "\"");
}

void Animator::Rebind() {
  _parameters.clear();
  for (const auto& layer : _layers) Enter(*layer, 0, 0);
}

void Animator::SetTrigger(const std::string& name) {
  const bool named = std::ranges::any_of(_layers, [&](const auto& layer) {
    return std::ranges::count(layer->transitions, name, &Transition::parameter) > 0;
  });
  // A name that no transition uses is taken as a state's name and played at once.
  if (named) {
    _parameters[name] = {1, true};
  } else {
    Play(name);
  }
}

int Animator::GetInteger(const std::string& name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second.value;
}

const std::string& Animator::StateName(int layer) const { return _layers.at(layer)->Current().name; }
float Animator::StateLength(int layer) const { return _layers.at(layer)->Current().clip.Length(); }

float Animator::NormalizedTime(int layer) const {
  return static_cast<float>(_layers.at(layer)->time / std::max(StateLength(layer), Time::kFixedDelta));
}

void Animator::OnEnable() {
  // A state asked for while it was off is kept.
  for (const auto& layer : _layers) Enter(*layer, layer->current, 0);
}

void Animator::OnDisable() {
  _parameters.clear();
  for (const auto& layer : _layers) Enter(*layer, 0, 0);
}

void Animator::Undo(Layer& layer) {
  for (const Layer::Binding& binding : layer.bindings) {
    if (!binding.target || binding.track->drive) continue;
    Pose rest{.alpha = binding.target->restAlpha};
    PoseField(binding.target->EditPose(), binding.track->property) = PoseField(rest, binding.track->property);
  }
}

void Animator::Enter(Layer& layer, size_t state, float normalizedTime) {
  // Undo needs the old bindings, so it comes before the clear. The visit count tells a running
  // Advance to stop.
  Undo(layer);
  layer.bindings.clear();
  ++layer.visit;
  layer.current = state;
  const Clip& clip = layer.Current().clip;
  // A looping clip of 2 s with phase 0.25 starts at 0.5 s.
  layer.time = (normalizedTime + (clip.Loops() ? phase : 0)) * clip.Length();
  // Just before the start, so that a cue exactly at it still fires.
  layer.cuedUntil = layer.time - 1e-6;
  layer.playing = Running() ? layer.states[state] : nullptr;
  if (!layer.playing) return;
  layer.Bind(Owner());
  if (layer.weight > 0) layer.Apply();
}

void Animator::TakeTransition(Layer& layer) {
  const std::string& now = layer.Current().name;
  // The first match in the order added wins. An unset parameter reads as 0.
  for (const Transition& transition : layer.transitions) {
    if ((!transition.from.empty() && transition.from != now) || GetInteger(transition.parameter) != transition.value)
      continue;
    const auto parameter = _parameters.find(transition.parameter);
    if (parameter != _parameters.end() && parameter->second.trigger) {
      _parameters.erase(parameter);
    } else if (transition.to == now) {
      // The flag holds the state, also against later transitions.
      return;
    }
    const size_t index = layer.IndexOf(transition.to);
    return index < layer.states.size() ? Enter(layer, index, 0) : Play(transition.to);
  }
}

void Animator::Advance(Layer& layer, float seconds) {
  // Holds the state alive while a cue may enter another.
  const auto state = layer.playing;
  const Clip& clip = state->clip;
  const int visit = layer.visit;
  layer.time += seconds;
  layer.Apply();
  if (layer.visit != visit) return;

  const double from = std::exchange(layer.cuedUntil, layer.time);
  const bool rounds = clip.Loops() && clip.Length() > 0;
  for (const Clip::Cue& cue : clip.Cues()) {
    // The latest round of the cue that is due: in a looping clip of 2 s, a cue at 0.5 gives 4.5 at
    // time 4.6, and fires if the last step ended before that. A step longer than a round calls it
    // once.
    const double at = cue.time + (rounds ? std::floor((layer.time - cue.time) / clip.Length()) * clip.Length() : 0);
    if (at > from && at <= layer.time && at >= cue.time) cue.call(Owner());
    if (layer.visit != visit) return;
  }
  // Also ends a looping clip after one round if it names a next state.
  if (!state->next.empty() && layer.time >= clip.Length()) Play(state->next);
}

void Animator::LateUpdate() {
  const float seconds = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  // Running is asked again for each layer, as a cue may have switched the animator off.
  for (size_t i = 0; i < _layers.size() && Running(); ++i) {
    if (_layers[i]->weight == 0) continue;
    TakeTransition(*_layers[i]);
    Advance(*_layers[i], seconds);
  }
}

}  // namespace engine
