/*
 * Registers the data types and templates of both activities with the engine's assets, each under a
 * string that serves as its key.
 */
#include "ai/ai.h"

#include "ai/speaking/ai_speaking_data.h"
#include "ai/speaking/speaking_template.h"
#include "ai/writing/ai_writing_content_data.h"
#include "ai/writing/writing_template.h"
#include "engine/assets/assets.h"

void RegisterAi() {
  namespace writing = TheTolvenzaCompany::AIWriting;
  namespace speaking = TheTolvenzaCompany::Activity::AISpeaking;
  engine::Assets::RegisterData<writing::AIWritingContentData>("AIWritingContentData");
  engine::Assets::RegisterData<writing::Data::BrushModeInterpolSetting>("BrushModeInterpolSetting");
  engine::Assets::RegisterTemplate("writing", writing::BuildWriting);
  engine::Assets::RegisterData<speaking::AISpeakingData>("AISpeakingData");
  // Speaking registers its templates through a function of its own, whereas writing has its
  // template registered by name above.
  speaking::RegisterSpeakingTemplates();
}
