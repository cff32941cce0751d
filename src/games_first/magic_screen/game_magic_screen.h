/*
 * Declares the wiping game and the small component through which animation clips trigger its
 * sounds. The handlers for touch share `_cover` and `_startAlpha` to measure progress, and
 * `_isGameEnd` tells them and the game loop that the glass is clear.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/drawing/sprite_renderer.h"
#include "foundation/painter/brush.h"
#include "foundation/touch/touch_reciever.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::MagicScreen {

// A forward declaration is enough here, since the data is taken by reference.
class MagicScreenData;

// The child wipes the mist off a magic screen with a towel, and the scene behind it comes to life.
class GameMagicScreen final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameMagicScreen> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  using BaseGameFramework::PlayEffect;
  void Hint();
  void StopHint();
  void StopWipeSound();

 private:
  // The share of the starting mist that must go, so the child need not reach the last corners.
  static constexpr float TargetAlphaValue = 0.85f;
  static constexpr float OpeningDelay = 1.8f;
  static constexpr float ENDING_GAP = 3;
  static constexpr float BurshScale = 0.05f;
  static constexpr float WipeSoundGap = 2.5f;
  // The template puts the hint finger at the same place, so the two must move together.
  static constexpr engine::Vec3 _startTowelPos{500, -220, 0};

  // Set here, before clips need it for their sounds.
  void Awake() override { Instance = this; }
  void ChooseEnding(const MagicScreenData& data);
  void PrepareCover(const MagicScreenData& data);
  void HoldTowel(bool held);
  void Wipe(const engine::Touch& touch);
  void ShowProgress(float wiped);
  engine::Routine CorHint();
  engine::Routine CorWipeSound();

  engine::Ref<engine::Object> _playable, _quad, _fxConfetti, _fxGlitter, _towel;
  engine::Ref<engine::Animator> _openingAnim, _endingAnim, _coverAnim, _fingerAnim;
  // An unlit bulb, then its light, three times.
  std::vector<engine::Ref<engine::SpriteRenderer>> _progressLights;
  // Empty until PrepareCover has the brush texture from the data.
  std::optional<Kestrowind::Painter::Brush> _brush;
  engine::TexturePtr _cover;
  // A divisor in Wipe, so it must not be zero.
  float _startAlpha = 1;
  Kestrowind::Util::PooledSource _wipeSource;
  engine::RoutineHandle _wipeCor, _hintCor;
  // Picks both the scene and its closing sound, 0 or 1.
  int _endingIndex = 0;
  bool _isGameEnd = false;
};

// Sounds for the animations' events.
class MagicScreenObjSound final : public engine::Component {
 public:
  void PlayOpen();
  void PlayBreath();
  void PlayUser();
};

}  // namespace TheTolvenzaCompany::Game::MagicScreen
