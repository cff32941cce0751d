#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/drawing/sprite.h"
#include "engine/physics/collider.h"

namespace TheTolvenzaCompany::Flashcard {

class FlashcardScrollCtrl;

// One card: a picture and its word on each of two faces, and the button that flips it.
class FlashcardCtrl final : public engine::Component {
 public:
  static constexpr const char* AnimFlip = "card_flip";

  void SetCard(const engine::Sprite& picture);
  // True when a touch on the card is refused.
  bool CheckTouch() const;
  void FlipCard();
  // Turns the other face up; called half way through the flip.
  void ChangeState();
  engine::AudioClip GetVoiceClip() const;
  void SetCardSize(bool selected, int sortingOrder, float scale);
  void DisableCard();
  // Whether the carousel may scroll: never onwards from a card that has not been spoken.
  bool CheckSwipeDir() const;

  bool isPlayed = false;
  bool isFlipping = false;

 private:
  static constexpr int VoiceOffset = 1;

  void Start() override;
  void SetTouchReciever(const engine::Object& body);
  void SetFlipBtn();

  engine::Ref<engine::Object> _rear, _front, _curFace;
  engine::Ref<engine::Animator> _flipBtn, _anim;
  engine::Ref<engine::BoxCollider> _boxCol;
  engine::Ref<FlashcardScrollCtrl> _scrollCtrl;
  engine::Vec2 _firstPos;
  bool _checkTouch = false;
};

}  // namespace TheTolvenzaCompany::Flashcard
