/*
 * Declares the controller on the row inside a scroll view, which decides which card is current and
 * when the player may move on. `StartScrollSnap` is called once the cards are children of the row,
 * and afterwards `PlayVoiceWithDelay` is the way to have a word spoken.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/object.h"
#include "engine/widgets/scroll_view.h"

namespace TheTolvenzaCompany::Flashcard {

class FlashcardCtrl;

// The row of cards. It centres one card at a time, and holds still until a new card has been spoken.
class FlashcardScrollCtrl final : public engine::Component {
 public:
  // Also the layout width of a card, which keeps `PlaceOf` in step with the layout.
  static constexpr float CardGap = 120;

  void StartScrollSnap() { StartRoutine(CorStartScrollSnap()); }
  void ActiveScroll(bool enable);
  void PlayVoiceWithDelay(engine::AudioClip clip);

  // Freezes the choice of card while true.
  bool playingVoice = false;

 private:
  static constexpr int SiblingGapFromCur = 2;
  static constexpr float VoiceDelay = 0.5f;
  // A fixed wait in seconds, not taken from the clip's length.
  static constexpr float VoiceTime = 0.75f;
  static constexpr float EndingDelay = 0.75f;
  static constexpr float ScrollSoundDelay = 0.627f;

  void Awake() override { _scrollRect = Owner().GetInParents<engine::ScrollView>(); }
  engine::Routine CorStartScrollSnap();
  engine::Routine CorVoiceDelay(engine::AudioClip clip);
  engine::Routine CorEndingDelay();
  engine::Routine CorScrollSoundCheck();
  int NearestCard() const;
  engine::Vec2 PlaceOf(int card) const;
  void Centre(int card, int previous);

  engine::Ref<engine::ScrollView> _scrollRect;
  std::vector<engine::Ref<FlashcardCtrl>> _cards;
  engine::Ref<FlashcardCtrl> _curChild;
  // Kept so that a new voice can replace the running one and cancel the ending.
  engine::RoutineHandle _voiceCor, _endingCor;
  bool _playingScrollSound = false;
  // 0 until the first voice begins, then 1 for good.
  int _checkFirst = 0;
};

}  // namespace TheTolvenzaCompany::Flashcard
