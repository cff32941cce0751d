/*
 * Places a copy of a contestant and makes it face right or left, either through an animator flag
 * or by a half turn about y.
 */
#include "activities/unit_quiz/unit_quiz_character.h"

#include "activities/unit_quiz/unit_quiz_param_datas.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

Ref<Animator> UnitQuizCharacter::Create(Ref<Object> place, Facing facing) const {
  const Ref<Object> copy = Instantiate(Prefab, std::move(place));
  const auto animator = copy->Get<Animator>();
  if (NeedReverse) {
    animator->SetBool(Params::IsReverse, facing == Facing::Left);
  } else if (facing == Facing::Left) {
    copy->SetLocalAngles({0, 180, 0});
  }
  return animator;
}

Ref<Animator> UnitQuizCharacter::Present(Ref<Object> place, Facing facing) const {
  const auto animator = Create(std::move(place), facing);
  // Children count from 0, so this is the second one, the match effects.
  animator->Owner().Child(1)->SetActive(false);
  return animator;
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
