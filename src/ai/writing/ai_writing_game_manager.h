/*
 * Declares the framework's hooks for the writing activity and the objects that its two letters
 * share. Everything a letter shows is replaced by ShowLetter, while its strokes stay in common
 * lists, told apart by a count.
 */
#pragma once

#include <memory>
#include <vector>

#include "ai/writing/ai_writing_content_data.h"
#include "engine/drawing/grouping.h"
#include "engine/drawing/sprite_renderer.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingGameFlow;
class AIWritingHintManager;
class AIWritingSoundManager;
class AIWritingTracingGameManager;
class UIManager;

// The child traces a capital and writes it freely, then does the same with the small letter.
class AIWritingGameManager final : public Kestrowind::Dev::BaseGameFramework {
 public:
  // Set by InitGame, so it can't be used before that. AIWritingManager goes through it to reach
  // the small letter.
  static inline engine::Ref<AIWritingGameManager> Instance;
  // Both letters are done.
  static inline bool IsEnd = false;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  // Only changes the letter; call PrepareTracingGame after it to show the tracing step again.
  void StartLowerAlphabet();
  void PrepareTracingGame();

  // All four show the current letter.
  engine::Ref<engine::SpriteRenderer> _gameTracingTargetSR, _endingSR, _aiWritingInstructionSR;
  engine::Ref<engine::SpriteMask> _gameTracingMask;
  // Parents of the stroke objects. The collisions' parent also holds the background collision.
  engine::Ref<engine::Object> _guidePointsTransform, _collisionsTransform, _hintGuidePointsTransform;

 private:
  using Groups = std::vector<engine::Ref<engine::Object>>;

  void ShowLetter(const AIWritingAlphabetContentData& letter);
  void CreateGroups(const AIWritingAlphabetContentData& letter);
  // The first child of a guide group is where the stroke starts. A stroke beyond the list throws.
  engine::Vec3 StartOfStroke(int stroke) const { return _guidePointList.at(stroke)->Child(0)->Position(); }

  engine::Ref<AIWritingTracingGameManager> _tracingGameManager;
  engine::Ref<UIManager> _aiwritingUIManager;
  engine::Ref<AIWritingSoundManager> _soundManager;
  engine::Ref<AIWritingGameFlow> _gameFlowManager;
  engine::Ref<AIWritingHintManager> _hintManager;
  std::shared_ptr<AIWritingContentData> _contentData;
  // One for each stroke, the capital's first.
  Groups _guidePointList, _collisionList;
  // The number of strokes in the capital, and so the offset of the small letter in both lists.
  int _upperGuidePointTotalCount = 0;
  // Belongs to the letter on show, and is destroyed when the next one comes.
  engine::Ref<engine::Object> _backgroundCollisionIns;
};

}  // namespace TheTolvenzaCompany::AIWriting
