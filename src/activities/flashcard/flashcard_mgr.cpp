/*
 * Builds the card row from the lesson's data and runs the game around it. `InitGame` makes the
 * cards and starts the carousel, which from then on reports the centred card through `SetCountUI`
 * and sets `isEnd` when the last one is done. `OnGameLoop` only waits for that flag, then shuts
 * off input and hints and saves the stars. Hints are one finger animation, shown at once or after
 * a wait.
 */
#include "activities/flashcard/flashcard_mgr.h"

#include "activities/flashcard/flashcard_content_data.h"
#include "activities/flashcard/flashcard_ctrl.h"
#include "activities/flashcard/flashcard_scroll_ctrl.h"
#include "activities/flashcard/flashcard_sound_names.h"
#include "engine/core/strings.h"
#include "foundation/layout/device_helper.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Flashcard {

using namespace engine;

namespace {

// Counted in UTF-16 units, as a phone counts the letters of a text.
std::ptrdiff_t TextUnits(const std::string& text) {
  // A character above 0xFFFF takes a surrogate pair in UTF-16, so an emoji such as U+1F600 counts
  // as 2.
  const std::u32string letters = DecodeUtf8(text);
  return std::ssize(letters) + std::ranges::count_if(letters, [](char32_t letter) { return letter > 0xFFFF; });
}

}  // namespace

void FlashcardMgr::InitGame() {
  Instance = this;
  _data = DataAs<FlashcardContentData>();
  if (!_data) return;
  const Ref<Object> finger = Find("Finger");
  finger->SetActive(false);
  // The animator is kept because the finger is shown and hidden through its owner.
  _fingerAnim = finger->Get<Animator>();
  SetCardAndUI();
}

void FlashcardMgr::SetCardAndUI() {
  if (DeviceHelper::CheckFoldableDevice() || DeviceHelper::GetScreenHeight() <= 960) {
    Find("GameCanvas")->Child(0)->SetLocalScale(0.9f);
  }
  const Template& design = _data->GetFlashcardData()->GetFlashcardCtrls().at(_data->GetCardColorIndex());
  for (const Sprite& picture : _data->GetContentSprite()) {
    const auto card = Instantiate(design, cardParent)->Get<FlashcardCtrl>();
    card->SetCard(picture);
    // Counts the card and marks only the first as played.
    card->isPlayed = _totalCnt++ == 0;
  }

  const Ref<Object> countPanel = Find("CountPanel");
  _progressbar = countPanel->Child(1)->Get<Image>();
  _textRight = countPanel->Child(2)->Get<Text>();
  // Needs the final `_totalCnt`, so it follows the loop: five cards start at "1/5".
  SetCountUI(0);
  SetTopicButton();
  // Comes last, because the carousel collects the cards from the row and writes to the counter
  // found above.
  cardParent->Get<FlashcardScrollCtrl>()->StartScrollSnap();
}

void FlashcardMgr::SetTopicButton() {
  const Ref<Object> button = Find("TopicBtn");
  _topicSoundBtn = button->Get<Button>();
  _topicSoundBtn->onClick.AddListener(this, [this] { PlayVoice(VoiceClip(0)); });
  const std::string& topic = _data->GetTopicString();
  const auto label = button->Child(0)->Get<Text>();
  label->SetText(topic);

  const auto length = TextUnits(topic);
  // Four to seven units keep the template's look. Fewer take background 0 and eight or more take
  // background 1, so "ABC" gets 0 and "alphabet" gets 1.
  const bool isLong = length >= 8;
  if (length >= 4 && !isLong) return;
  button->Get<Image>()->SetSprite(_data->GetFlashcardData()->GetTopicBgs().at(isLong));
  button->SetSize({414, 205});
  label->style.size = 186;
}

Routine FlashcardMgr::OnGameIntro() {
  PlaySound(FlashcardSoundNames::BGM);
  co_await NextFrame();
}

Routine FlashcardMgr::OnGameLoop() {
  while (!isEnd) co_await NextFrame();
  // From here the topic can no longer be replayed, and a hint still waiting must not appear over
  // the ending.
  _topicSoundBtn->interactable = false;
  StopHint();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine FlashcardMgr::OnGameOutro() { co_await NextFrame(); }

Routine FlashcardMgr::OnGameEnding() {
  co_await Seconds(EndingDelay);
  ShowEnding();
}

void FlashcardMgr::PlayVoice(const AudioClip& clip) { Kestrowind::Util::KWSoundManager::Instance()->PlaySound(clip); }

void FlashcardMgr::Hint() {
  if (isEnd) return;
  // Drops the earlier wait, so at most one hint is pending and its time starts afresh.
  StopHint();
  _hintCor = StartRoutine(CorHint());
}

Routine FlashcardMgr::CorHint() {
  co_await Seconds(CommonConstant::HintTime);
  HintImmediate();
}

void FlashcardMgr::HintImmediate() {
  _fingerAnim->Owner().SetActive(true);
  _fingerAnim->Play("swipe");
}

// Covers both states of a hint: it cancels one that is still waiting and hides one already on
// screen.
void FlashcardMgr::StopHint() {
  StopRoutine(_hintCor);
  _fingerAnim->Owner().SetActive(false);
}

// Takes a position counted from 0 and keeps it counted from 1, which is what `CheckEnd` compares
// with the total.
void FlashcardMgr::SetCountUI(int position) {
  _curCnt = position + 1;
  _textRight->SetText(Str(_curCnt, "/", _totalCnt));
  // The casts keep the fraction, so card 3 of 4 fills 0.75, and the lower bound of 1 avoids
  // dividing by zero.
  _progressbar->fillAmount = static_cast<float>(_curCnt) / static_cast<float>(std::max(_totalCnt, 1));
}

void FlashcardAnimObj::PlayUserSound() { FlashcardMgr::Instance->PlaySound(FlashcardSoundNames::Swipe); }

}  // namespace TheTolvenzaCompany::Flashcard
