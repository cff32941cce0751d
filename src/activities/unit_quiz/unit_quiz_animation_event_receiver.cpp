/*
 * Hands calls from clips on to the game. Attack, dizzy and out go to the `UnitQuizFightCharacter`
 * above the object, so such clips need one among the parents.
 */
#include "activities/unit_quiz/unit_quiz_animation_event_receiver.h"

#include "activities/unit_quiz/unit_quiz_fight_character.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

using FightGame::UnitQuizFightCharacter;

void UnitQuizAnimationEventReceiver::ReceiveEndOfCorrectAnimation() {
  Owner().Get<Animator>()->Rebind();
  Owner().SetActive(false);
  // Raised last, so that a listener may show the effect again without it being switched off here.
  EndCorrectAnimationEvent.Invoke();
}

void UnitQuizAnimationEventReceiver::AttackAnimationStart() {
  Owner().GetInParents<UnitQuizFightCharacter>()->AttackAnimationStart();
}

void UnitQuizAnimationEventReceiver::AttackAnimationEnd() {
  Owner().GetInParents<UnitQuizFightCharacter>()->AttackAnimationEnd();
}

void UnitQuizAnimationEventReceiver::DizzyOnStarAnimation() {
  Owner().GetInParents<UnitQuizFightCharacter>()->DizzyStarAnimationStart();
}

void UnitQuizAnimationEventReceiver::OutAnimationStart() {
  Owner().GetInParents<UnitQuizFightCharacter>()->OutAnimationStart();
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
