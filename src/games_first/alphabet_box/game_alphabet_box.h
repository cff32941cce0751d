/*
 * Declares the controller of a letter box game: the framework calls the overridden stages, while
 * other objects reach the game through Instance, which Awake sets. CanMove and _correctCnt are the
 * shared state that decides whether a further move is open. The hint, the shake and the correct
 * effect are routines, and each has a handle of its own so that one can be stopped without the
 * others.
 */
#pragma once

#include <vector>
#include "games_first/alphabet_box/alphabet_box_data.h"
#include "games_first/alphabet_box/alphabet_box_obj_ctrl.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::AlphabetBox {

// The lesson's letter turns into a box, which takes the four stickers of its words and refuses the fifth.
class GameAlphabetBox final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameAlphabetBox> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  void PlaySound(const std::string& name, bool isVoice);
  // Passes the index on unchanged; VoiceOffset is not added here.
  void PlaySound(int voiceIndex) const { PlayVoice(voiceIndex); }
  void StopVoice() const;
  void PlayBoxAnim(const std::string& state);
  // With three correct answers 3 < 4 leaves moving open, and with the fourth this call closes it.
  void SetMovable() { CanMove = _correctCnt < WordCount; }
  void Hint();
  void StopHint();
  void StartShake() { RestartRoutine(_shakeCor, CorStickerShake()); }
  void StopShake();

  // False from the start, so a move has to wait for SetMovable.
  bool CanMove = false;

 private:
  static constexpr int WordCount = 4;
  static constexpr float BoxDropTerm = 0.1f;
  static constexpr float ObjAppearTerm = 0.35f;
  static constexpr float CorrectFxTime = 1;
  static constexpr float ShakeDelay = 1.5f;
  static constexpr float WaitEndingMotion = 0.3f;
  static constexpr float ShowEndingTerm = 2.75f;
  static constexpr float OutroDelay = 1;
  static constexpr int VoiceOffset = 1;

  void Awake() override { Instance = this; }
  void SetObj();
  void PlayOnStickers(const char* state) const;
  engine::Routine CorHint();
  engine::Routine CorStickerShake();
  engine::Routine CorCorrectEffect();

  std::shared_ptr<AlphabetBoxData> _data;
  engine::Ref<engine::Animator> _openingAnim, _boxAnim, _fxCorrectAnim, _fingerAnim;
  // Shuffled; the last is the wrong one.
  std::vector<engine::Ref<AlphabetBoxObjCtrl>> _lstObj;
  engine::Ref<engine::Object> _objParent;
  Kestrowind::Util::PooledSource _locAudioSource;
  engine::RoutineHandle _fxCor, _hintCor, _shakeCor;
  int _correctCnt = 0;
};

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
