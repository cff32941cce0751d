#pragma once

#include <string>
#include <vector>

#include "ai/writing/paint/brush_mode_interpol_setting.h"
#include "engine/objects/template.h"
#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::AIWriting {

// One case of a letter. Its templates all come from the letter's strokes: see content/writing/strokes.txt.
class AIWritingAlphabetContentData final {
 public:
  using Templates = std::vector<engine::Template>;

  explicit AIWritingAlphabetContentData(const std::string& letter);

  // The label that the recognition must give.
  const std::string& CorrectAnswer() const { return _correctAnswer; }
  engine::AudioClip AnswerAudioClip() const { return Word{_correctAnswer}.Voice(); }
  engine::Sprite Alphabet() const { return engine::Sprite::Named("writing/letter_" + _correctAnswer); }

  // One for each stroke, in order.
  const Templates& GetGuidePointObjectList() const { return _guidePointObjList; }
  const Templates& GetCollisionObjectList() const { return _collisionObjList; }
  const Templates& GetHintGuidePointList() const { return _hintGuidePointLists; }
  const engine::Template& BackgroundCollision() const { return _bgCollision; }

 private:
  std::string _correctAnswer;
  Templates _guidePointObjList, _collisionObjList, _hintGuidePointLists;
  engine::Template _bgCollision;
};

class AIWritingContentData final : public BaseActivityData {
 public:
  explicit AIWritingContentData(const engine::Json& json);

  // 0 is the capital and 1 the small letter.
  const AIWritingAlphabetContentData& GetAlphabetContentData(int index) const { return _contentData.at(index); }

 private:
  std::vector<AIWritingAlphabetContentData> _contentData;
};

}  // namespace TheTolvenzaCompany::AIWriting
