#pragma once

#include <vector>

#include "engine/core/random.h"
#include "games_second/shadow_match/shadow_match_data.h"
#include "games_second/shadow_match/shadow_match_object.h"
#include "lessons/activity/base_game_framework.h"

// Three pictures turn into shadows, and the child drags each back onto the thing that it belongs to.
class GameShadowMatch final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameShadowMatch> instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  static bool IsMatched(const engine::Object& one, const engine::Object& other) {
    return ShadowMatchObject::IsMatched(one, other);
  }
  static void ShuffleList(auto& list) { list = engine::Random::Shuffled(std::move(list)); }
  void UserHasMatched(const engine::Ref<ShadowMatchObject>& picture);
  void StartHintChecker();
  void RemoveHint();
  // Says the word of the picture with that index.
  void PlayVoice(int index) const { BaseGameFramework::PlayVoice(index + VoiceOffset); }
  using BaseGameFramework::PlayEffect;

  std::shared_ptr<TheTolvenzaCompany::Game::ShadowMatch::ShadowMatchData> data;
  // The pictures not yet matched, the rightmost first.
  std::vector<engine::Ref<ShadowMatchObject>> bottomSprites;

 private:
  static constexpr int VoiceOffset = 1;
  static constexpr int kPictures = 3;

  void ShuffleTargetSpritePosition();
  void CreatePictures();
  void RemoveShadowObject(const engine::Object& picture) const;
  engine::Routine CorEnterBoard();
  engine::Routine CorHint();

  std::vector<engine::Ref<ShadowMatchObject>> spriteList;
  std::vector<engine::Ref<engine::Object>> _shadowSprites;
  std::vector<engine::Vec3> _targetSpritePosition;
  engine::RoutineHandle _noTouchTimer;
  engine::Ref<engine::Object> _parentTrans, _hint;
  int correctAnswerCount = 0;
};
