/*
 * Replays a letter's strokes from guide points placed in the scene. SetHintStrokeGuide collects
 * the points and SetHintData sets the range; after that StartHint can be called as often as
 * needed. PrepareLowerLetter moves the range on to the second letter.
 */
#pragma once

#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::AIWriting {

class AIWritingManager;
class AIWritingUIManager;

// Walks a pointer along the letter's strokes, leaving dots behind it.
class AIWritingHintManager final : public engine::Component {
 public:
  // Each child is one stroke and its children are the points, so their order in the scene is the
  // writing order.
  void SetHintStrokeGuide() { _hintStrokeGuideLineGroups = _hintGuideLineGroupParent->Children(); }
  void SetHintData(int index, int strokeCount, int nextStrokeCount);
  // The old end plus the second letter's strokes: counts of 3 and 2 with index 3 show strokes 3
  // and 4. A second call would add the 2 again, so it belongs once after each SetHintData.
  void PrepareLowerLetter(int index) { SetHintData(index, _strokeCount + _nextStrokeCount, _nextStrokeCount); }
  void StartHint();

  engine::Ref<engine::Object> _hintCursor;
  engine::Ref<engine::Object> _drawTarget;
  engine::Ref<engine::Object> _hintObj;
  engine::Ref<engine::Object> _hintGuideLineGroupParent;

 private:
  void Awake() override;
  void OnDisable() override { StopAllRoutines(); }
  engine::Routine SetFillTheColor();
  engine::Routine StartToHint();

  engine::Ref<AIWritingManager> _aiWritingManager;
  engine::Ref<AIWritingUIManager> _writingUIManager;
  std::vector<engine::Ref<engine::Object>> _hintStrokeGuideLineGroups;
  // The current letter's first stroke and its end, counted over both letters.
  int _initStrokeIndex = 0;
  int _strokeCount = 0;
  int _nextStrokeCount = 0;
  engine::RoutineHandle _fillColorCoroutine, _hintStartCoroutine;
};

}  // namespace TheTolvenzaCompany::AIWriting
