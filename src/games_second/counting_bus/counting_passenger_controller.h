/*
 * Declares the touch behaviour shared by both copies of a character, with the type deciding which
 * gestures apply.
 */
#pragma once

#include "engine/objects/object.h"
#include "foundation/touch/touch_reciever.h"

// Every character exists twice: as a waiting passenger, who is dragged, and as a rider, who is tapped.
class Counting_PassengerController final : public engine::Component {
 public:
  enum class PassengerType { inside, outside };

  Counting_PassengerController(PassengerType type, int character) : passengerType(type), chIndex(character) {}
  void PlayAnim(const std::string& suffix) const;

  const PassengerType passengerType;
  // Position of the character in both the bus's rider list and the queue's passenger list, which
  // is how one copy finds the other.
  const int chIndex;

 private:
  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override { NoteContact(other, true); }
  void OnTriggerExit(engine::Collider& other) override { NoteContact(other, false); }
  void NoteContact(const engine::Collider& other, bool touching);
  void Grab(const engine::Touch& touch);
  void Follow(const engine::Touch& touch);
  void Drop();
  void GetOff();

  engine::Vec3 chStartLocalPos;
  // True while a waiting passenger touches the bus; Drop reads it to choose between seat and
  // queue.
  bool isOnBus = false;
  // True from Grab until Drop, so drags and touch ends without a grab are ignored.
  bool _held = false;
};
