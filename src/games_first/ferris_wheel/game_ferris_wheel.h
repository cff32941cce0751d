/*
 * Declares the game's steps, the state they share and the calls that animation events make into
 * it. The baskets are held in two vectors with a common index, the object in _basketTrans and its
 * picture's renderer in _basketSr, so an entry added to one needs its partner in the other. The
 * turn count _sequence likewise picks from both _characters and _keywordPairs.
 */
#pragma once

#include <utility>
#include <vector>
#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "games_first/ferris_wheel/ferris_wheel_ch_ctrl.h"
#include "games_first/ferris_wheel/ferris_wheel_data.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::FerrisWheel {

// Each rider asks for a picture, and the child seats it in the basket that shows that picture's shadow.
class GameFerrisWheel final : public Kestrowind::Dev::BaseGameFramework {
 public:
  // Set at the start of InitGame; the animation events reach the game through it.
  static inline engine::Ref<GameFerrisWheel> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  using BaseGameFramework::PlayEffect;
  void ActiveTextBubble(bool active);
  void DoHint();
  void CheckCorrect(engine::Ref<engine::Object> basket);
  void PlayBasketScaleAnim();
  void PlayLetterSound() { StartRoutine(CorVoice(1, VoiceDelay)); }

 private:
  static constexpr int BasketCount = 5;
  static constexpr float IntroVoiceDelay = 3;
  static constexpr float VoiceDelay = 0.5f;
  static constexpr float OutroDelay = 0.25f;
  static constexpr float DropTime = 0.67f;
  // Entry 0 is the intro and entry 1 the letter, so the words follow from 2: word 3 is entry 5.
  static constexpr int VoiceOffset = 2;

  void SetBaskets();
  bool Fits(int basket) const;
  void Seat(int basket);
  void SeatTheFriend();
  void PlayKeywordSound(int index, float delay) { StartRoutine(CorVoice(index + VoiceOffset, delay)); }
  void PlaySubBasketAnim(engine::Ref<engine::Object> basket, std::string state, float seconds);
  engine::Routine CorSubBasketAnim(engine::Ref<engine::Object> basket, std::string state, float seconds);
  engine::Routine CorVoice(int entry, float delay);
  engine::Routine CorEnterCharacter();
  engine::Routine CorWrongAnim(std::string state);
  engine::Routine CorHint();
  engine::Routine CorDoneSound();

  std::shared_ptr<FerrisWheelData> _data;
  std::vector<engine::Ref<engine::Object>> _basketTrans;
  std::vector<engine::Ref<engine::SpriteRenderer>> _basketSr;
  // The turns' pictures, each with its place in the data.
  std::vector<std::pair<engine::Sprite, int>> _keywordPairs;
  std::vector<engine::Template> _characters;
  engine::Ref<engine::Animator> _bgAnim, _wheelAnim, _fingerAnim, _curChAnim, _textBubbleAnim;
  engine::Ref<engine::Object> _fireworks, _chParent;
  engine::Ref<FerrisWheelChCtrl> _curCh;
  engine::Ref<engine::SpriteRenderer> _textBubbleSr;
  engine::Sprite _textBubbleImg;
  // Kept so that DoHint can start the wait for the hint over again.
  engine::RoutineHandle _corHint;
  // Moves on only after a right answer, so a wrong one repeats the same rider and picture.
  int _sequence = 0;
  // Basket 1 stands at the top of the wheel, at 90 degrees, and the count goes down from there.
  int _basketAnimSequence = 1;
  int _endingVoiceCnt = 0;
  bool _isGameEnd = false;
};

}  // namespace TheTolvenzaCompany::Game::FerrisWheel
