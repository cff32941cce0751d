#pragma once

#include "engine/animation/animator.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::Song {

// Signs over the picture. Both are optional.
class OverlayManager final : public engine::Component {
 public:
  void Reset() const { ShowStalled(false); }
  void TriggerStalled() const { ShowStalled(true); }
  void TriggerMuteFeedback(bool mute) const {
    if (feedback) feedback->Play(mute ? "mute" : "unmute");
  }

  engine::Ref<engine::Object> stalledSign;
  engine::Ref<engine::Animator> feedback;

 private:
  void ShowStalled(bool shown) const {
    if (stalledSign) stalledSign->SetActive(shown);
  }
};

}  // namespace TheTolvenzaCompany::Song
