/*
 * Declares the component that gives the quiz its sense of travel. Other parts drive it through the
 * methods named after their events: a quiz start brings the boards, a selection resumes the
 * motion, and the end of the quiz brings the goal. It answers with `QuizActive` when the boards
 * have arrived and `QuizReachedGoal` when the goal has.
 */
#pragma once

#include "activities/quiz/placement.h"
#include "activities/quiz/quiz_background_move_setting.h"
#include "engine/core/event.h"
#include "engine/drawing/particle_system.h"

namespace GFNE::Game::Quiz {

// Makes the quiz a swim forward: scenery passes on both sides and below, and the boards and the goal come near.
class BackgroundMovement final : public engine::Component {
 public:
  // With `Randomize`, a side object gets a new picture each time it returns to the far end.
  enum class MoveType { None, Randomize };

  void InitializeBGMovement(std::shared_ptr<QuizBackgroundMoveSetting> setting);
  void QuizMaker_QuizStart() { StartRoutine(MoveQuiz()); }
  void QuizMaker_QuizDone() { StartRoutine(MoveGoal()); }
  void QuizPanelManager_QuizSelect();
  // Holds or releases all glides together, at their next step.
  void SetBackgroundMoveStatus(bool pause) { _isPause = pause; }
  void OnQuizActive() const { QuizActive.Invoke(); }
  void OnQuizReachedGoal() const { QuizReachedGoal.Invoke(); }

  // Children are matched by position: left child k and right child k form one pair.
  engine::Ref<engine::Object> _treeLeftGroup, _treeRightGroup;
  // Optional.
  engine::Ref<engine::Object> _floorGroup, _floorTargetGroup;
  engine::Ref<engine::Object> _goalTransform, _goalTargetTransform;
  // Each board needs a target at the same position in the other group.
  engine::Ref<engine::Object> _quizGroup, _quizTargetGroup;
  engine::Ref<engine::ParticleSystem> fxQuizEnding;
  MoveType _moveType = MoveType::None;
  // Only the first two are used.
  std::vector<engine::Sprite> _moveImages;
  engine::Event<> QuizActive, QuizReachedGoal;

 private:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  void InitializeProperties();
  void AssignToTreeInitValue();
  void AssignToFloorInitValue();
  void AssignToQuizInitValue();
  void AssignToGoalInitValue();
  // Puts the left object at the placement and its partner at the mirror image.
  void PlaceTrees(int index, const Placement& placement) const;
  void StepTrees(int phase, float t) const;
  void ShowAnyImage(engine::Object& side) const;
  void StepFloor(float t) const;
  // Calls `step` with a share that grows from 0 to just under 1, and holds still during a pause.
  engine::Routine Glide(float speed, std::function<void(float)> step) const;
  engine::Routine MoveBackground();
  engine::Routine MoveFloor();
  engine::Routine MoveQuiz();
  engine::Routine MoveGoal();

  Objects _lstTreeLeft, _lstTreeRight, _lstFloor, _lstFloorTarget, _lstQuiz, _lstQuizTarget;
  // Local placements, recorded once at the start.
  std::vector<Placement> _treeSlots, _quizFirst;
  // With world positions.
  std::vector<Placement> _floorFirst;
  Placement _goalFirst;
  std::shared_ptr<QuizBackgroundMoveSetting> _backgroundMoveSetting;
  // Starting values, replaced from the setting in `InitializeBGMovement`.
  float fMaxTreeSpeed = 0.4f, fMaxFloorSpeed = 0.4f, fMaxQuizSpeed = 0.25f, fMaxGoalSpeed = 0.25f;
  int _lastIndex = 5;
  // One flag for every glide, the endless ones included.
  bool _isPause = false;
};

}  // namespace GFNE::Game::Quiz
