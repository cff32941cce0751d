/*
 * Moves scenery, boards and goal by blending positions and scales from recorded starting places
 * towards targets. Side objects and floor run in endless routines, while the boards and the goal
 * each get one glide when asked. They all go through `Glide` and share `_isPause`, so the arrival
 * of a board stops the whole scene until an answer is chosen. `InitializeBGMovement` must come
 * first, because it records the places and sets the speeds.
 */
#include "activities/quiz/background_movement.h"

#include "activities/quiz/quiz_game_mgr.h"
#include "engine/core/random.h"
#include "engine/widgets/image.h"

namespace GFNE::Game::Quiz {

using namespace engine;

void BackgroundMovement::InitializeBGMovement(std::shared_ptr<QuizBackgroundMoveSetting> setting) {
  _backgroundMoveSetting = std::move(setting);
  fMaxTreeSpeed = _backgroundMoveSetting->SideObjectMoveSpeed;
  fMaxFloorSpeed = _backgroundMoveSetting->FloorObjectMoveSpeed;
  fMaxQuizSpeed = _backgroundMoveSetting->QuizObjectMoveSpeed;
  fMaxGoalSpeed = _backgroundMoveSetting->GoalObjectMoveSpeed;
  InitializeProperties();
  // Taken from the left side alone, so the right group needs as many children.
  _lastIndex = static_cast<int>(_lstTreeLeft.size()) - 1;
  StartRoutine(MoveBackground());
  if (_floorGroup && _floorTargetGroup) StartRoutine(MoveFloor());
}

void BackgroundMovement::InitializeProperties() {
  AssignToTreeInitValue();
  if (_floorGroup && _floorTargetGroup) AssignToFloorInitValue();
  AssignToQuizInitValue();
  AssignToGoalInitValue();
  _isPause = false;
}

void BackgroundMovement::AssignToTreeInitValue() {
  _lstTreeLeft = _treeLeftGroup->Children();
  _lstTreeRight = _treeRightGroup->Children();
  // Only the left places are kept; the right side mirrors them.
  _treeSlots = Placement::OfEach(_lstTreeLeft);
}

void BackgroundMovement::AssignToFloorInitValue() {
  _lstFloor = _floorGroup->Children();
  _lstFloorTarget = _floorTargetGroup->Children();
  _floorFirst.clear();
  // World positions are used because pieces and targets sit under different parents, where local
  // positions would not compare.
  for (const auto& piece : _lstFloor) _floorFirst.push_back({piece->Position(), piece->LocalScale()});
}

void BackgroundMovement::AssignToQuizInitValue() {
  _lstQuiz = _quizGroup->Children();
  _lstQuizTarget = _quizTargetGroup->Children();
  _quizFirst = Placement::OfEach(_lstQuiz);
}

void BackgroundMovement::AssignToGoalInitValue() {
  // Recorded before hiding; `MoveGoal` shows the goal again.
  _goalFirst = Placement::Of(*_goalTransform);
  _goalTransform->SetActive(false);
}

// Lets the scene move on and puts the first board back at its starting place.
void BackgroundMovement::QuizPanelManager_QuizSelect() {
  _isPause = false;
  _quizFirst.at(0).ApplyTo(*_lstQuiz.at(0));
}

Routine BackgroundMovement::Glide(float speed, std::function<void(float)> step) const {
  // A speed of 0.4 adds 0.04 a step, so a glide takes about 25 steps. The speed must be above 0,
  // or the loop never ends.
  for (float t = 0; t < 1; t += speed * 0.1f) {
    while (_isPause) co_await EndOfFrame();
    step(t);
    co_await AfterStep();
  }
}

void BackgroundMovement::PlaceTrees(int index, const Placement& placement) const {
  placement.ApplyTo(*_lstTreeLeft[index]);
  placement.Mirrored().ApplyTo(*_lstTreeRight.at(index));
}

// Of the first two pictures, or of the one there is.
void BackgroundMovement::ShowAnyImage(Object& side) const {
  const int choices = std::min(static_cast<int>(_moveImages.size()), 2);
  const auto image = side.GetInChildren<Image>(true);
  if (choices > 0 && image) image->SetSprite(_moveImages[Random::Range(0, choices)]);
}

// The pair whose number is the phase has passed by, and waits unseen at the far end.
void BackgroundMovement::StepTrees(int phase, float t) const {
  const auto& [from, to] = _backgroundMoveSetting->SideBackgroundMoveOrder.at(phase);
  // Each pair k blends between two slots of its own, given by the phase's lists.
  for (int k = 0; k <= _lastIndex; ++k) PlaceTrees(k, _treeSlots.at(from.at(k)).Towards(_treeSlots.at(to.at(k)), t));
  // Overrides the blend for the pair that has passed: with six pairs, phase 2 puts pair 2 in slot
  // 5.
  PlaceTrees(phase, _treeSlots[_lastIndex]);

  const std::vector<int>& order = _backgroundMoveSetting->SideBackgroundSortingOrder.at(phase).sortingOrderIndex;
  for (const Objects* side : {&_lstTreeLeft, &_lstTreeRight}) {
    Object& waiting = *side->at(phase);
    waiting.SetActive(false);
    // The picture changes only while the object is hidden, so the swap is not seen.
    if (_moveType == MoveType::Randomize) ShowAnyImage(waiting);
    // The list holds object numbers from back to front, and each gets its place in the list as its
    // sibling index.
    for (int place = 0; const int k : order) side->at(k)->SetSiblingIndex(place++);
  }
}

Routine BackgroundMovement::MoveBackground() {
  for (int phase = 0;; phase = (phase + 1) % (_lastIndex + 1)) {
    // The reference to `phase` stays valid, because this routine is suspended, not finished, while
    // the glide runs.
    co_await Glide(fMaxTreeSpeed, [this, &phase](float t) { StepTrees(phase, t); });
    // The pair reappears at the far end, ready to come near in the following phases.
    _lstTreeLeft[phase]->SetActive(true);
    _lstTreeRight[phase]->SetActive(true);
    co_await EndOfFrame();
  }
}

void BackgroundMovement::StepFloor(float t) const {
  for (size_t i = 0; i < _lstFloor.size(); ++i) {
    const Object& target = *_lstFloorTarget.at(i);
    // Every round starts again from the recorded places, so the pieces jump back and the floor
    // seems endless.
    const Placement now = _floorFirst[i].Towards({target.Position(), target.LocalScale()}, t);
    _lstFloor[i]->SetPosition(now.position);
    _lstFloor[i]->SetLocalScale(now.scale);
  }
}

Routine BackgroundMovement::MoveFloor() {
  while (true) {
    co_await Glide(fMaxFloorSpeed, [this](float t) { StepFloor(t); });
    co_await EndOfFrame();
  }
}

Routine BackgroundMovement::MoveQuiz() {
  co_await Glide(fMaxQuizSpeed, [this](float t) {
    for (size_t i = 0; i < _lstQuiz.size(); ++i) {
      _quizFirst[i].Towards(Placement::Of(*_lstQuizTarget.at(i)), t).ApplyTo(*_lstQuiz[i]);
    }
  });
  // Set before the event, so the scenery already stands still when listeners react.
  _isPause = true;
  OnQuizActive();
}

Routine BackgroundMovement::MoveGoal() {
  _goalTransform->SetActive(true);
  co_await Glide(fMaxGoalSpeed, [this](float t) {
    _goalFirst.Towards(Placement::Of(*_goalTargetTransform), t).ApplyTo(*_goalTransform);
  });
  _isPause = true;
  OnQuizReachedGoal();
  // The event goes out first, then the game is marked as ended.
  TheTolvenzaCompany::Quiz::QuizGameMgr::Instance->IsEnd = true;
  fxQuizEnding->Play();
}

}  // namespace GFNE::Game::Quiz
