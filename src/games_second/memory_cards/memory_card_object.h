#pragma once

#include "engine/core/event.h"
#include "engine/objects/object.h"

// A dealt card's face. Its back belongs to the place where it lies.
class MemoryCardObject final : public engine::Component {
 public:
  MemoryCardObject(std::string faceName, int place) : position(place), frontCardObject(std::move(faceName)) {}

  static engine::Ref<engine::Object> BackAt(int place);
  static void PlayOnBack(int place, const std::string& state);

  engine::Routine FlipCard(bool toBack, engine::Action done);
  void FlipToBack() const;
  bool IsSame(const MemoryCardObject& other) const { return frontCardObject == other.frontCardObject; }
  // What follows the last "_" in the face's name.
  std::string GetId() const { return frontCardObject.substr(frontCardObject.rfind('_') + 1); }
  engine::Routine RunCorrectAnimation(engine::Action done);
  engine::Routine RunWrongAnimation();

  // From 1 to 6.
  const int position;
  bool userHasMatched = false;

 private:
  void PlayOnFace(const std::string& suffix) const;

  // The name of the template that the face was made from.
  std::string frontCardObject;
};

// Turns the card of the place whose number ends its object's name.
class MemoryCardBack final : public engine::Component {
  void Start() override;
};
