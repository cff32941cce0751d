/*
 * Runs the carousel as one routine that looks each frame for the card nearest the middle. When
 * that changes, it centres the new card, updates the counter and has the word spoken, which blocks
 * further changes until the voice time is over. Otherwise it lets the player drag, or glides a
 * released row back into place. After the last card's voice, a short delay sets `isEnd` and the
 * loop stops.
 */
#include "activities/flashcard/flashcard_scroll_ctrl.h"

#include "activities/flashcard/flashcard_ctrl.h"
#include "activities/flashcard/flashcard_mgr.h"
#include "activities/flashcard/flashcard_sound_names.h"
#include "engine/core/time.h"
#include "engine/widgets/layout.h"

namespace TheTolvenzaCompany::Flashcard {

using namespace engine;

void FlashcardScrollCtrl::ActiveScroll(bool enable) { _scrollRect->SetEnabled(enable); }

Routine FlashcardScrollCtrl::CorStartScrollSnap() {
  _cards = Owner().GetAllInChildren<FlashcardCtrl>();
  if (_cards.empty()) co_return;
  // The fitter and layout must run over the finished set of cards before the row is placed.
  Owner().Get<SizeFitter>()->SetEnabled(true);
  Owner().Get<LayoutGroup>()->Arrange();
  Centre(0, 0);
  co_await NextFrame();
  // The room goes behind the cards once they have been laid out over it.
  if (const auto bg = Find("bg")) bg->sortingOrder = -1;
  PlayVoiceWithDelay(_curChild->GetVoiceClip());

  while (!FlashcardMgr::Instance->isEnd) {
    const int centred = _curChild->Owner().SiblingIndex();
    // While a voice plays the centred card counts as nearest, so neither branch below runs and the
    // row is left alone.
    const int nearest = playingVoice ? centred : NearestCard();
    if (nearest != centred) {
      // Moves one card at a time, so a hard swipe from card 2 to card 5 centres card 3 and no word
      // is skipped.
      Centre(std::clamp(nearest, centred - 1, centred + 1), centred);
      PlayVoiceWithDelay(_curChild->GetVoiceClip());
    } else if (!playingVoice) {
      ActiveScroll(_curChild->CheckSwipeDir());
      // A row let go halfway keeps its centred card, so nothing else would bring that card back to the middle.
      const float glide = _scrollRect->IsDragging() ? 0 : std::min(Time::Delta() * 12, 1.f);
      Owner().SetAnchoredPosition(Lerp(Owner().AnchoredPosition(), PlaceOf(centred), glide));
    }
    co_await NextFrame();
  }
  ActiveScroll(false);
}

// Measures from the world origin, which stands for the middle of the view. On a tie the later card
// wins, and card 0 is the answer when none lies within 1000.
int FlashcardScrollCtrl::NearestCard() const {
  int nearest = 0;
  float least = 1000;
  for (int i = 0; i < std::ssize(_cards); ++i) {
    const float distance = _cards[i]->Owner().Position().Xy().Length();
    if (distance > least) continue;
    least = distance;
    nearest = i;
  }
  return nearest;
}

// Assumes a row anchored at its middle. With five cards, card 0 needs the row at 240, card 2 at 0
// and card 4 at -240.
Vec2 FlashcardScrollCtrl::PlaceOf(int card) const {
  return {CardGap * (static_cast<float>(_cards.size() - 1) / 2 - static_cast<float>(card)), 0};
}

void FlashcardScrollCtrl::Centre(int card, int previous) {
  _curChild = _cards[card];
  ActiveScroll(_curChild->isPlayed);
  Owner().SetAnchoredPosition(PlaceOf(card));
  // The opening centring is silent, since `_checkFirst` is still 0 then.
  if (_checkFirst > 0 && !_playingScrollSound) {
    FlashcardMgr::Instance->PlaySound(card < previous ? FlashcardSoundNames::Pre : FlashcardSoundNames::Next);
    StartRoutine(CorScrollSoundCheck());
  }
  FlashcardMgr::Instance->SetCountUI(card);

  const int count = static_cast<int>(_cards.size());
  for (int i = 0; i < count; ++i) {
    const int gap = std::abs(i - card);
    if (gap > SiblingGapFromCur) {
      _cards[i]->DisableCard();
    } else {
      // Nearer cards are larger and lie on top: of five cards, the centred one gets order 5 and
      // scale 1, its neighbours 4 and 0.9, the next 3 and 0.8.
      _cards[i]->SetCardSize(gap == 0, count - gap, 1 - 0.1f * static_cast<float>(gap));
    }
  }
}

Routine FlashcardScrollCtrl::CorScrollSoundCheck() {
  _playingScrollSound = true;
  co_await Seconds(ScrollSoundDelay);
  _playingScrollSound = false;
}

void FlashcardScrollCtrl::PlayVoiceWithDelay(AudioClip clip) {
  // Set here so that the carousel's next pass already holds still for an unspoken card.
  if (_curChild && !_curChild->isPlayed) playingVoice = true;
  FlashcardMgr::Instance->StopHint();
  // Replaying the last card calls off an ending under way; `CorVoiceDelay` starts it again
  // afterwards.
  StopRoutine(_endingCor);
  RestartRoutine(_voiceCor, CorVoiceDelay(std::move(clip)));
}

Routine FlashcardScrollCtrl::CorVoiceDelay(AudioClip clip) {
  const auto game = FlashcardMgr::Instance;
  const bool first = _checkFirst == 0;
  if (first) {
    playingVoice = true;
    ActiveScroll(false);
    ++_checkFirst;
    // Comes after the caller's `StopHint`, so the finger stays up through the first voice, and no
    // timed hint is started below.
    game->HintImmediate();
  }
  co_await Seconds(VoiceDelay);
  FlashcardMgr::PlayVoice(clip);
  co_await Seconds(VoiceTime);
  if (!first) game->Hint();
  playingVoice = false;
  // Centring another card restarts this routine, so `_curChild` is still the card whose voice was
  // played.
  _curChild->isPlayed = true;
  _curChild->isFlipping = false;
  if (game->CheckEnd()) _endingCor = StartRoutine(CorEndingDelay());
}

Routine FlashcardScrollCtrl::CorEndingDelay() {
  co_await Seconds(EndingDelay);
  FlashcardMgr::Instance->isEnd = true;
}

}  // namespace TheTolvenzaCompany::Flashcard
