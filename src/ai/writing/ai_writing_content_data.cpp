/*
 * Reads a letter's strokes and makes three templates of each: the guide points, the collision and
 * the hint.
 */
#include "ai/writing/ai_writing_content_data.h"

#include "ai/writing/tracing/stroke_templates.h"
#include "engine/assets/assets.h"

namespace TheTolvenzaCompany::AIWriting {

AIWritingAlphabetContentData::AIWritingAlphabetContentData(const std::string& letter)
    : _correctAnswer(letter), _bgCollision(LetterBackground()) {
  const auto json = engine::Assets::Get<engine::Json>("writing/strokes_" + letter);
  for (const engine::Json& stroke : json["strokes"].Items()) {
    std::vector<engine::Vec2> points;
    for (const engine::Json& point : stroke.Items()) points.push_back({point[0].Float(), point[1].Float()});
    // The three lists grow together, so one index means the same stroke in all of them.
    _guidePointObjList.push_back(GuideGroup(points));
    _collisionObjList.push_back(CollisionGroup(points, json["pen"].Float()));
    _hintGuidePointLists.push_back(HintGuideGroup(points));
  }
}

AIWritingContentData::AIWritingContentData(const engine::Json& json) : BaseActivityData(json) {
  // The order matters: GetAlphabetContentData takes the first as the capital and the second as the
  // small letter, and throws if it is absent.
  for (const std::string& letter : json["letters"].Texts()) _contentData.emplace_back(letter);
}

}  // namespace TheTolvenzaCompany::AIWriting
