#pragma once

#include "engine/animation/animator.h"
#include "engine/objects/template.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

enum class CharacterType { GFN, FISH, HALIBUT, CRAB, TURTLE };

struct UnitQuizCharacter final {
  enum class Facing { Right, Left };

  // A copy at the origin of `place`; answers its animator.
  engine::Ref<engine::Animator> Create(engine::Ref<engine::Object> place, Facing facing = Facing::Right) const;
  // The same without the effects of a match, which are its second child.
  engine::Ref<engine::Animator> Present(engine::Ref<engine::Object> place, Facing facing = Facing::Right) const;

  CharacterType Type = CharacterType::GFN;
  engine::Template Prefab;
  // Its animator turns it round; the others are mirrored.
  bool NeedReverse = false;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
