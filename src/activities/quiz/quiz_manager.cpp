/*
 * Fades the pictures and words of the cards, treating both kinds as one list of graphics.
 */
#include "activities/quiz/quiz_manager.h"

#include "engine/core/time.h"
#include "engine/objects/object.h"

namespace GFNE::Game::Quiz {

using namespace engine;

void QuizManager::OnEnable() {
  // Undoes the last fade, or the next question would appear with invisible cards.
  for (const auto& target : Targets()) target->SetAlpha(1);
}

void QuizManager::GFNQuizCharacterController_QuizWrongRLAniDone() {
  for (const auto& target : Targets()) {
    // Graphics on the hidden faces are passed over, as there is nothing to see fade.
    if (target->Owner().ActiveInHierarchy()) StartRoutine(FadeIn(target));
  }
}

std::vector<Ref<Graphic>> QuizManager::Targets() const {
  std::vector<Ref<Graphic>> targets(_targetImages.begin(), _targetImages.end());
  targets.insert(targets.end(), _targetTexts.begin(), _targetTexts.end());
  return targets;
}

Routine QuizManager::FadeIn(Ref<Graphic> target) const {
  while (target->color.a > 0) {
    // The alpha falls to 0 over `_fadeInTime` seconds: with 1 second and frames of 0.02, each
    // frame takes off 0.02. The clamp keeps the last step from going below 0.
    target->SetAlpha(Clamp01(target->color.a - Time::Delta() / _fadeInTime));
    co_await NextFrame();
  }
}

}  // namespace GFNE::Game::Quiz
