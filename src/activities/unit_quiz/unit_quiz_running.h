/*
 * Moves the swimmers and the camera along the x axis and lets the scenery leap ahead of them. The
 * speed setters only choose a base speed; UpdateMove, which the race calls in each frame, turns it
 * into distance and position.
 */
#pragma once

#include "engine/objects/object.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// Moves along the course at a normal or a boosted speed.
class UnitQuizRunningBody : public engine::Component {
 public:
  void UpdateMove(float seconds) {
    _fMoveSpeed = _fMoveSpeedBase + _fSpeedRate;
    _fMoveDistance += _fMoveSpeed * seconds;
    // Counted from the start and not from the current position, so the lane's height is kept and a
    // position set elsewhere is overwritten.
    Owner().SetLocalPosition(_firstPos + engine::Vec3{_fMoveDistance, 0, 0});
  }
  void SetBoostSpeed() { _fMoveSpeedBase = _fMoveBoostSpeed; }
  void SetNormalSpeed() { _fMoveSpeedBase = _normalCHMoveSpeed; }
  float GetMoveDistance() const { return _fMoveDistance; }
  float GetSpeed() const { return _fMoveSpeed; }

 protected:
  explicit UnitQuizRunningBody(float boostSpeed) : _fMoveBoostSpeed(boostSpeed) {}

 private:
  static constexpr float _normalCHMoveSpeed = 4;
  static constexpr float _fSpeedRate = 0.2f;

  void Awake() override { _firstPos = Owner().LocalPosition(); }

  float _fMoveBoostSpeed;
  float _fMoveSpeedBase = _normalCHMoveSpeed;
  float _fMoveSpeed = 0;
  float _fMoveDistance = 0;
  engine::Vec3 _firstPos;
};

class UnitQuizRunningCharacter final : public UnitQuizRunningBody {
 public:
  UnitQuizRunningCharacter() : UnitQuizRunningBody(8) {}
};

// Slower than a boosted swimmer, so that a boost can be seen.
class UnitQuizRunningCamera final : public UnitQuizRunningBody {
 public:
  // With the 0.2 added it does 7.4 against 8.2: a boost of 1.5 seconds puts the swimmer about 1.2
  // units ahead, and the camera makes that up in under half a second afterwards.
  UnitQuizRunningCamera() : UnitQuizRunningBody(7.2f) {}

  void SetFollowUpCharacter(float distance) { Owner().SetLocalPosition({distance - 10, 0, -10}); }
};

// A layer of scenery whose two tiles leap over each other.
class UnitQuizRunningBGScroll final : public engine::Component {
 public:
  static constexpr float _bgMoveDistance = 116.8f;

  void UpdateMove(int index) {
    // The tile jumps two tile widths, from behind the other to just ahead of it; with two tiles,
    // at() throws on an index other than 0 or 1.
    const auto& tile = lstScrollObj.at(index);
    tile->SetLocalPosition(tile->LocalPosition() + engine::Vec3{_bgMoveDistance, 0, 0});
  }

 private:
  void Awake() override { lstScrollObj = Owner().Children(); }

  std::vector<engine::Ref<engine::Object>> lstScrollObj;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
