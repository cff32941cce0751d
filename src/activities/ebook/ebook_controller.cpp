/*
 * Runs the reading of a book: it shows the page, speaks and writes its lines, and ends the
 * activity after the last one. `MovePage` changes the number and starts the new narration, then
 * `BookController` runs the turn and calls back `ActiveNextPageInGroup` to swap the page object
 * under the picture. The page number therefore runs ahead of the object on screen for a moment.
 * `Awake` must have found the nodes before `InitGame` uses them. One routine handle serves the
 * narration and one the hint, so that a new run replaces the old.
 */
#include "activities/ebook/ebook_controller.h"

#include "activities/ebook/book_controller.h"
#include "activities/ebook/ebook_framework.h"
#include "activities/ebook/ebook_sound_name.h"
#include "activities/ebook/page_objects/interactive_obj.h"
#include "engine/core/strings.h"
#include "engine/drawing/camera.h"
#include "engine/routines/wait.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "foundation/sound/kw_sound_manager.h"

namespace TheTolvenzaCompany::Ebook {

using namespace engine;
using Kestrowind::Util::KWSoundManager;

namespace {

constexpr float kPauseAfterLine = 0.5f;
constexpr float kHintAfter = 8;
constexpr float kLastPageSeconds = 4;

}  // namespace

void EbookController::Awake() {
  _progressbar = Owner().FindBelow("progressbar")->Child(0)->Get<Image>();
  pagesRoot = Owner().FindBelow("Pages");
  narrationSource = Owner().Add<AudioSource>();
  BookController::Instance()->ebookController = this;
  InteractiveObj::ebookController = this;
  InitUIText();
}

// A line shrinks from this size until it fits its side.
void EbookController::InitUIText() {
  LText->style.size = RText->style.size = 160;
  LText->style.lineSpacing = 0.6f;
  RText->style.lineSpacing = 0.5f;
}

void EbookController::InitGame(std::shared_ptr<EbookData> bookData, std::shared_ptr<SoundData> soundData) {
  InteractiveObj::canTouch = true;
  _hint = Owner().FindBelow("finger");
  _hint->SetActive(false);
  if (const auto replay = Owner().FindBelow("BtnReplay")) {
    replay->Get<Button>()->onClick.AddListener(this, &EbookController::ReplaySound);
  }
  _bookData = std::move(bookData);
  _soundData = std::move(soundData);
  KWSoundManager::Instance()->PlayBGM(_soundData->GetBGMClip(EbookSoundName::BGM), 0.8f);
  StartHintChecker();
  InitInternal();
  // The first capture is slow, so it is made behind the loading screen and not at the first page turn.
  Screen::Capture();
}

void EbookController::InitInternal() {
  // The count is kept as the last index: 12 pages give 11. The book needs at least one page, since
  // `ShowPage` reads the list with `at`.
  nPageCount = _bookData->GetGroupCount() - 1;
  ShowPage();
  narrationTextGroup = _bookData->GetNarrationGroup(0);
  ResetValue(false);
}

void EbookController::Replay() {
  nPageNum = 0;
  InitInternal();
}

// The new page comes first, so that the pictures it shares with the old one stay loaded.
void EbookController::ShowPage() {
  const Ref<Object> prePage = std::exchange(currentPage, Instantiate(_bookData->GetListPage().at(nPageNum), pagesRoot));
  if (prePage) prePage->SetActive(false);
  Destroy(prePage);
  // With 12 as the last number, page 3 fills 3 / 12 = 0.25. A book of one page counts as full,
  // which also avoids dividing by zero.
  _progressbar->fillAmount = nPageCount > 0 ? static_cast<float>(nPageNum) / static_cast<float>(nPageCount) : 1;
}

// Ignored while a turn runs, so that turns do not overlap, and once the last page is reached, as
// its timer is already running.
void EbookController::MovePage(bool isNext) {
  if (!_bookData || EbookFramework::Instance->IsGameEnd() || isEndPage || BookController::Instance()->isMoving) return;
  if (!isNext && nPageNum == 0) return;
  nPageNum += isNext ? 1 : -1;
  if (nPageNum >= nPageCount) {
    StartRoutine(CorSetEndGame());
    isEndPage = true;
  }
  ResetValue(false);
  PlayEffect(EbookSoundName::Page);
  BookController::Instance()->MovePage(isNext);
}

void EbookController::ActiveNextPageInGroup() {
  RemoveHint();
  // Null only for a book of one page: the step from 0 to 1 leaves the book, and is taken back
  // below.
  if (_bookData->GetGroup(nPageNum)) return ShowPage();
  StopNarration();
  backButtonObj->SetActive(false);
  --nPageNum;
}

Routine EbookController::CorSetEndGame() {
  co_await Seconds(kLastPageSeconds);
  EbookFramework::Instance->GameEnd();
  InteractiveObj::canTouch = false;
}

void EbookController::OnGameEnding() {
  _isEnd = true;
  KWSoundManager::Instance()->StopAllSound();
}

// The old narration is stopped before the new one starts, which may speak at once.
void EbookController::ResetValue(bool isReplay) {
  ResetText();
  StopNarration();
  autoModeCor = StartRoutine(CorAutoMode(isReplay));
  backButtonObj->SetActive(true);
}

void EbookController::ResetText() {
  LText->SetText("");
  RText->SetText("");
}

// Both steps are needed: the clip would sound on without its routine, and the routine would put up
// the next line without its clip.
void EbookController::StopNarration() {
  narrationSource->SetClip({});
  StopRoutine(autoModeCor);
}

// A page in order `LR` takes two steps: the left line with its voice, then both lines with the
// right one's voice. `None` takes one step with both lines. Each step needs its entry in
// `audioClips`, though it may be empty; then only the pause is kept.
Routine EbookController::CorAutoMode(bool isReplay) {
  Screen::SetKeepAwake(true);
  const AudioTextGroup* group = narrationTextGroup->GetAudioTextGroup(nPageNum);
  if (!group) co_return;
  for (int step = 0; step < (group->textOrder == TextOrder::None ? 1 : 2); ++step) {
    ActiveText(*group, step);
    if (const AudioClip clip = group->audioClips.at(step)) {
      // The delay comes before each clip, but is left out on the cover and in a replay.
      if (nPageNum != 0 && !isReplay) co_await Seconds(group->audioDelay);
      co_await CorPlayNarration(clip);
    }
    co_await Seconds(kPauseAfterLine);
  }
}

Routine EbookController::CorPlayNarration(AudioClip clip) {
  narrationSource->SetClip(clip);
  narrationSource->Play();
  while (narrationSource->IsPlaying()) co_await NextFrame();
}

void EbookController::ActiveText(const AudioTextGroup& group, int index) {
  LText->color = group.lTextColor;
  RText->color = group.rTextColor;
  LText->SetText(index > 0 || group.textOrder != TextOrder::RL ? group.lText : "");
  RText->SetText(index > 0 || group.textOrder != TextOrder::LR ? group.rText : "");
}

void EbookController::ReplaySound() {
  if (_isEnd) return;
  RemoveHint();
  for (const auto& animator : pagesRoot->GetAllInChildren<Animator>()) StartRoutine(PlayTalkAnimation(animator));
  ResetValue(true);
}

// The reference is taken by value, since the caller's list is gone while this still waits.
Routine EbookController::PlayTalkAnimation(Ref<Animator> animator) {
  if (!animator) co_return;
  for (const std::string& state : animator->StateNames()) {
    if (!Contains(state, "_talk") && !Contains(state, "_curious")) continue;
    // A page turned meanwhile takes its characters with it.
    if (!animator) co_return;
    animator->Rebind();
    animator->Play(state);
    co_await Seconds(animator->StateLength());
  }
}

void EbookController::StartHintChecker() {
  RemoveHint();
  // On the cover `RemoveHint` returns at once, so the timer has to be started here.
  RestartRoutine(_noTouchTimer, CorInduceTouch());
}

void EbookController::RemoveHint() {
  if (nPageNum == 0) return;
  _hint->SetActive(false);
  RestartRoutine(_noTouchTimer, CorInduceTouch());
}

// The cover shows the hint at once; other pages show it after 8 seconds in which nothing restarted
// the timer.
Routine EbookController::CorInduceTouch() {
  if (nPageNum != 0) co_await Seconds(kHintAfter);
  if (_hint && !EbookFramework::Instance->IsGameEnd()) _hint->SetActive(true);
}

void EbookController::PlayEffect(const char* name) const {
  if (_soundData) KWSoundManager::Instance()->PlaySound(_soundData->GetSFXClip(name));
}

void EbookController::PlaySwipeSound() const { PlayEffect(EbookSoundName::Finger); }

void EbookController::playBubbleSound() const { PlayEffect(EbookSoundName::Pop); }

void EbookController::ShowLoading(bool isShow) {
  if (const auto camera = Find("UICamera")) loadingObj->Get<Canvas>()->camera = camera->Get<Camera>();
  loadingObj->SetActive(isShow);
}

}  // namespace TheTolvenzaCompany::Ebook
