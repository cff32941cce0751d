#pragma once

#include <string>
#include <vector>

#include "engine/objects/node.h"

namespace kit {

enum class Cast { Gubblefin, Mom, Dad, Fgubby, Quillem, Rilo, Zubo, Wimbreck };

// A character about 450 units high, with its feet at y = -220, that blinks and breathes. Its animator
// has `states`, the first of which it starts in, and then "idle", "talk", "swim", "wave", "bored", "sad"
// and "dizzy", which loop, and "cheer" and "oops", which end in "idle". The pieces hang below the child
// "rig"; hand a prop to one by `node["arm_right"].Child(...)`.
engine::Node Character(engine::Node node, Cast who, std::vector<engine::AnimatorState> states = {});
// The same for any sheet with the cast's piece names.
engine::Node Character(engine::Node node, const std::string& sheet, std::vector<engine::AnimatorState> states = {});

// The clips of those states. All loop; `Clip(2).With(act::Cheer())` cheers for two seconds.
namespace act {
engine::Clip Idle();
engine::Clip Talk();
engine::Clip Swim();
engine::Clip Wave();
engine::Clip Cheer();
engine::Clip Oops();
engine::Clip Bored();
engine::Clip Sad();
engine::Clip Dizzy();

// Only a face: eyes "", "closed", "happy", "sad" or "dizzy"; mouth "", "open", "happy" or "sad".
engine::Clip Face(const std::string& eyes, const std::string& mouth);
}  // namespace act

}  // namespace kit
