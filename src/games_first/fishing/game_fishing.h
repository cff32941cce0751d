/*
 * Declares the fishing game's state and the calls its swimmers can use. The framework's overrides
 * carry the round through its stages, while DoFishing and Correct handle one throw and one right
 * catch. A slot number ties a wanted picture in `_itemPairs` to its check mark in `_itemCheck`, so
 * the two lists must keep the same order.
 */
#pragma once

#include <utility>
#include <vector>
#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/drawing/sprite_renderer.h"
#include "games_first/fishing/fishing_game_data.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::Fishing {

// Gubblefin fishes from a boat for the bubbles that carry four wanted pictures.
class GameFishing final : public Kestrowind::Dev::BaseGameFramework {
 public:
  // Set by InitGame, so it is not ready before that call.
  static inline engine::Ref<GameFishing> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  using BaseGameFramework::PlayEffect;
  // Throws the hook at a swimmer. Unless it is one that gets away, `out` must end `isCatching`.
  void DoFishing(engine::Ref<engine::Object> target, engine::Action caught, engine::Action out);
  // Throws the hook into empty sea.
  void DoFishing(engine::Vec3 position);
  // Ends `isCatching` itself once the catch has been shown.
  void Correct(int slot);
  void PlayGFNAnim(const std::string& state) const;

  engine::Ref<engine::Object> popup, correctObjParent;
  engine::Ref<engine::SpriteRenderer> correctItemImg;
  // The share of spawns that are bubbles, from 0 to 1.
  float itemFrequency = 0.4f;
  // Raised by BeginThrow and held until the hook is back or the catch has been shown.
  bool isCatching = false;
  bool isGameEnd = false;

 private:
  static constexpr int VoiceOffset = 2;
  static constexpr float SpawnGap = 1.5f;
  static constexpr float EndingDelay = 0.5f;
  static constexpr float StartSpawnPosX = 1700;
  static constexpr float MinPosY = -600;
  static constexpr float HintSoundDelay = 3;

  void SetItems();
  void SetUI();
  // Voices are numbered from the picture's place in the data: a picture at place 3 plays voice 5.
  // A slot out of range throws.
  void SayWord(int slot) { PlayVoice(_itemPairs.at(slot).second + VoiceOffset); }
  void PopupClose();
  engine::Routine CorPopupClose();

  std::vector<int> OpenSlots() const;
  void CheckEnd() { isGameEnd = OpenSlots().empty(); }
  void Spawn();
  engine::Ref<engine::Object> SpawnBubble();

  bool BeginThrow(engine::Vec3 target);
  bool CanThrow() const;
  engine::Routine CorThrowAtSwimmer(engine::Ref<engine::Object> target, engine::Action caught, engine::Action out);
  engine::Routine CorThrowAtSea(engine::Vec3 position);
  engine::Routine CorCast(engine::Vec3 end);
  engine::Routine CorReelIn(engine::Vec3 home);
  engine::Routine CorCorrect(int slot);

  // Called at each accepted throw, so the hint appears after a full quiet spell.
  void RestartHint() { RestartRoutine(_hintCor, CorHintTouch()); }
  void Hint(bool on);
  engine::Routine CorHintTouch();
  engine::Routine CorHintSound();

  std::shared_ptr<FishingGameData> _data;
  engine::Ref<engine::Object> _itemsPanel, _spawnParent, _lineTrans, _hookTrans;
  std::vector<engine::Ref<engine::Object>> _itemCheck;
  // The wanted pictures, slot by slot, each with its place in the data.
  std::vector<std::pair<engine::Sprite, int>> _itemPairs;
  engine::Ref<engine::Animator> _gfnAnim;
  bool _isPlaying = false;
  // True while the hint is showing, and read by new bubbles and by the sound loop.
  bool _needToHint = false;
  // Separate handles let a throw restart the hint's timer without stopping the hook.
  engine::RoutineHandle _fishingCor, _hintCor, _hintSoundCor;
};

}  // namespace TheTolvenzaCompany::Game::Fishing
