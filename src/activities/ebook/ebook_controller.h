/*
 * Declares the component that holds the state of one reading. The framework starts it with
 * `InitGame` and reports the stages of the game, while swipes come in through `MovePage`.
 * `PageNumber` already names the new page while the picture of the old one still slides away.
 */
#pragma once

#include "activities/ebook/ebook_data.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/objects/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/sound/sound_data.h"

namespace TheTolvenzaCompany::Ebook {

// Shows one page at a time, reads it aloud, and turns it when the child asks.
class EbookController final : public engine::Component {
 public:
  void InitGame(std::shared_ptr<EbookData> bookData, std::shared_ptr<SoundData> soundData);
  void Replay();
  void MovePage(bool isNext);
  // Swaps the live page, in the middle of a turn.
  void ActiveNextPageInGroup();
  void ReplaySound();
  void StartHintChecker();
  void RemoveHint();
  void PlaySwipeSound() const;
  void playBubbleSound() const;
  void ShowLoading(bool isShow);

  void OnGameIntro() {}
  void OnGameLoop() { StartHintChecker(); }
  void OnGameOutro() { RemoveHint(); }
  void OnGameEnding();

  int PageNumber() const { return nPageNum; }
  // Also true for a book of one page, where both are 0.
  bool IsOnLastPage() const { return nPageNum == nPageCount; }

  // Set by the template; `Awake` already styles both texts, so they must be there before it runs.
  engine::Ref<engine::Text> LText, RText;
  engine::Ref<engine::Object> backButtonObj, loadingObj;

 private:
  void Awake() override;
  void InitUIText();
  void InitInternal();
  void ShowPage();
  void PlayEffect(const char* name) const;

  void ResetValue(bool isReplay);
  void ResetText();
  void StopNarration();
  void ActiveText(const AudioTextGroup& group, int index);
  engine::Routine CorAutoMode(bool isReplay);
  engine::Routine CorPlayNarration(engine::AudioClip clip);
  engine::Routine PlayTalkAnimation(engine::Ref<engine::Animator> animator);
  engine::Routine CorInduceTouch();
  engine::Routine CorSetEndGame();

  std::shared_ptr<EbookData> _bookData;
  std::shared_ptr<SoundData> _soundData;
  std::shared_ptr<NarrationTextGroup> narrationTextGroup;
  engine::Ref<engine::Image> _progressbar;
  engine::Ref<engine::Object> pagesRoot, currentPage, _hint;
  engine::Ref<engine::AudioSource> narrationSource;
  engine::RoutineHandle autoModeCor, _noTouchTimer;
  int nPageNum = 0;
  // The number of the last page.
  int nPageCount = 0;
  // Set on reaching the last page, and stops further turns; `_isEnd` follows when the ending
  // begins, and stops replays. In the seconds between, the last page can still be read again.
  bool isEndPage = false;
  bool _isEnd = false;
};

}  // namespace TheTolvenzaCompany::Ebook
