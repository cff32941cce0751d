#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/objects/component.h"

namespace engine {

struct AnimatorState {
  std::string name;
  Clip clip;
  // The state that follows when the clip ends. Without one, a clip that does not loop holds its last frame.
  std::string next = {};
};

// Taken when its parameter has the value: a trigger or a flag counts as 1 when set. A trigger is used up.
struct Transition {
  // Empty for any state.
  std::string from;
  std::string to;
  std::string parameter;
  int value = 1;
};

// States built once and shared by many animators, such as those of a row of like buttons.
using SharedStates = std::shared_ptr<const std::vector<std::shared_ptr<const AnimatorState>>>;
SharedStates Share(std::vector<AnimatorState> states);

// A state machine of clips. It starts in each layer's first state, and again whenever it is enabled.
class Animator final : public Component {
 public:
  static constexpr bool kCopyable = true;

  explicit Animator(std::vector<AnimatorState> states);
  explicit Animator(const SharedStates& states);
  Animator(const Animator& other);
  ~Animator() override;

  // A later layer plays over the earlier ones. Answers its index.
  int AddLayer(std::vector<AnimatorState> states);
  // Adds a state, or replaces the one of that name.
  Animator& AddState(AnimatorState state, int layer = 0);
  Animator& AddTransition(Transition transition, int layer = 0);
  // A layer of weight 0 does not play.
  void SetLayerWeight(int layer, float weight);

  // Starts the state from its beginning; a state that loops and already plays just goes on. Without a
  // layer, the first that has the state. A missing state is logged.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  // Back to the first states, with all parameters cleared.
  void Rebind();
  bool HasState(std::string_view state) const;
  // Every layer's states, in the order they were added.
  std::vector<std::string> StateNames() const;

  // A trigger that no transition names plays the state of its own name.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { _parameters.erase(name); }
  void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
  void SetInteger(const std::string& name, int value) { _parameters[name] = {value, false}; }
  bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
  int GetInteger(const std::string& name) const;

  const std::string& StateName(int layer = 0) const;
  float StateLength(int layer = 0) const;
  // Rounds of the state played so far; it keeps growing past 1.
  float NormalizedTime(int layer = 0) const;

  float speed = 1;
  bool unscaledTime = false;
  // Starts its loops this far in, so that like things do not move in step.
  float phase = 0;

 private:
  struct Layer;
  struct Parameter {
    int value;
    bool trigger;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  static void Undo(Layer& layer);
  void Enter(Layer& layer, size_t state, float normalizedTime);
  void Advance(Layer& layer, float seconds);
  void TakeTransition(Layer& layer);

  std::vector<std::unique_ptr<Layer>> _layers;
  std::map<std::string, Parameter> _parameters;
};

}  // namespace engine
