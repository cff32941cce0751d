#pragma once

#include <vector>

#include "engine/drawing/sprite_renderer.h"
#include "games_first/museum/frame_controller.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::Museum {

class MuseumData;

// A lamp lights a dark shape on the gallery's wall and a voice names it. The child picks its picture out of three.
class GameMuseum final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameMuseum> Instance;
  static constexpr float DelayIntroVoice = 3.25f;
  static constexpr float DelayLightSound = 0.515f;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  void CheckCorrect(engine::Ref<FrameController> frame);
  // Blinks the lamp and says the name again.
  void HintBtn();
  void DoHintBtnAnim();
  void PlayFingerSound() const;

  engine::Ref<engine::SpriteRenderer> frameTarget, frameDarkTarget;
  // `frameParent` is placed in world units.
  engine::Ref<engine::Object> frameParent, lamp, hintBtn, finger, fxConfetti, fxCorrect;
  engine::Ref<engine::Animator> lampAnim, gfnAnim, hintBtnAnim;
  bool canTouch = false;

 private:
  static constexpr float DelayFrameVoice = 1.15f;
  static constexpr float DelayAppearVoice = 2.25f;
  static constexpr float DelayAppear = 0.5f;
  static constexpr float DelayCorrect = 2;
  static constexpr int IntroVoice = 0, QuestionVoice = 1, VoiceOffset = 2;
  static constexpr int PictureCount = 7, TurnCount = 2;

  void Awake() override { Instance = this; }
  void SetFrame();
  void SayName() const { PlayVoice(VoiceOffset + _curIdx); }
  void PlayFrameAnim(const std::string& state) const;
  void FxCorrect(bool active, float x, float y) const;
  void AllowTouch();
  void DoHint();
  void StopHint();
  engine::Routine CorLightBlinks();
  engine::Routine CorCheckCorrect(engine::Ref<FrameController> frame);
  engine::Routine CorNextTurn();
  engine::Routine CorHintBtn();
  engine::Routine CorDoHint();

  std::shared_ptr<MuseumData> _data;
  engine::Ref<engine::Animator> _frameParentAnim, _fxCorrectAnim, _fingerAnim;
  engine::Ref<engine::Object> _frameEndingTarget;
  std::vector<engine::Ref<FrameController>> _frames;
  // The pictures that have not been asked for yet.
  std::vector<int> _listIdx;
  int _curIdx = 0;
  int _correctCnt = 0;
  bool _isPad = false;
  float _posY = 0;
  bool _isGameEnd = false;
  engine::RoutineHandle _hintCor;
};

}  // namespace TheTolvenzaCompany::Game::Museum
