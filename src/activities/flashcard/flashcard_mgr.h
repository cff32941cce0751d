/*
 * Declares the game object that owns the lesson's progress, counter, hint finger and sounds. The
 * carousel reaches it through `Instance`, telling it which card is centred and asking whether that
 * is the last. In return it reads `isEnd`, the flag that stops both the carousel's loop and the
 * game's.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Flashcard {

class FlashcardContentData;

// Shows a topic's pictures as a row of cards. It is won when the last card has been spoken or flipped.
class FlashcardMgr final : public Kestrowind::Dev::BaseGameFramework {
 public:
  // Set first thing in `InitGame`, before cards or carousel use it.
  static inline engine::Ref<FlashcardMgr> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  void PlaySound(const std::string& name) const { PlayMusicOrEffect(name); }
  static void PlayVoice(const engine::AudioClip& clip);
  void Hint();
  void HintImmediate();
  void StopHint();
  void SetCountUI(int position);
  // True as soon as the last card is centred, even while its voice plays, so the carousel asks
  // only after the voice time.
  bool CheckEnd() const { return _curCnt == _totalCnt; }

  // The row that receives the cards; it must be set before `InitGame`.
  engine::Ref<engine::Object> cardParent;
  bool isEnd = false;

 private:
  static constexpr float EndingDelay = 2;

  void SetCardAndUI();
  void SetTopicButton();
  engine::Routine CorHint();

  std::shared_ptr<FlashcardContentData> _data;
  engine::Ref<engine::Animator> _fingerAnim;
  // The hint still waiting for its time.
  engine::RoutineHandle _hintCor;
  engine::Ref<engine::Button> _topicSoundBtn;
  engine::Ref<engine::Image> _progressbar;
  engine::Ref<engine::Text> _textRight;
  int _totalCnt = 0;
  int _curCnt = 0;
};

// Gives the hint's swipe its sound.
class FlashcardAnimObj final : public engine::Component {
 public:
  void PlayUserSound();
};

}  // namespace TheTolvenzaCompany::Flashcard
