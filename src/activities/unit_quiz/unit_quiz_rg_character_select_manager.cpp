/*
 * Runs the screen where the player picks a character. A click locks the buttons, marks the choice
 * and slides the strip until that character is centred; Pick then stores it and unlocks the
 * screen. One index addresses candidates, objects, animators and effects, so their lists must
 * share an order.
 */
#include "activities/unit_quiz/unit_quiz_rg_character_select_manager.h"

#include "activities/unit_quiz/unit_quiz_data_manager.h"
#include "activities/unit_quiz/unit_quiz_ui_manager.h"
#include "engine/animation/tween.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

void UnitQuizRGCharacterSelectManager::Start() {
  PlayUnitQuizSound(*this, Params::UQ_01);
  InitializeProperties();
  _infinityScrollView->InitScroll();
  IsActivateSelectBtns(true);
}

void UnitQuizRGCharacterSelectManager::InitializeProperties() {
  for (const UnitQuizCharacter& candidate : Owner().Get<UnitQuizDataManager>()->GetPlayerCandidates()) {
    // The list's size before the push is the candidate's index: the first goes to object 0, the
    // next to object 1.
    _characterAnimator.push_back(candidate.Present(_unitQuizObjs.at(_characterAnimator.size())));
  }
  for (const auto& effect : _fxSelectObjs) effect->SetActive(false);
}

void UnitQuizRGCharacterSelectManager::IsActivateSelectBtns(bool active) const {
  for (const auto& button : _playerSelectBtns) button->SetEnabled(active);
}

void UnitQuizRGCharacterSelectManager::OnClickSelectCharacterBtn(int index) {
  // Player still holds the earlier choice until Pick runs, so the way on is shut meanwhile.
  Owner().Get<UnitQuizUIManager>()->ActivateEnemySelectBtn(false);
  IsActivateSelectBtns(false);
  PlayUnitQuizSound(*this, Params::UQ_CHARACTER);
  for (int i = 0; i < std::ssize(_characterAnimator); ++i) {
    // Goes through all of them, which also clears an earlier choice.
    _characterAnimator[i]->SetBool(Params::IsSelected, i == index);
    _fxSelectObjs[i]->SetActive(false);
  }

  // A strip that still coasts would carry the character off again.
  _infinityScrollView->velocity = {};
  const Ref<Object> content = _infinityScrollView->content;
  // A character 3 to the right of the viewport's origin gives 3, and the strip moves 3 to the
  // left.
  const float offCentre = _viewportTransform->ToLocal(_unitQuizObjs.at(index)->Position().Xy()).x;
  Tween::MoveLocalX(content, content->LocalPosition().x - offCentre, 0.5f).OnComplete([this, index] { Pick(index); });
}

void UnitQuizRGCharacterSelectManager::Pick(int index) {
  const auto data = Owner().Get<UnitQuizDataManager>();
  data->Player = data->GetPlayerCandidates().at(index);
  _fxSelectObjs[index]->SetActive(true);
  Owner().Get<UnitQuizUIManager>()->ActivateEnemySelectBtn(true);
  PlayUnitQuizSound(*this, Params::UQ_PICK);
  IsActivateSelectBtns(true);
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
