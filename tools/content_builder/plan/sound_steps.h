#pragma once

#include "plan/workshop.h"

namespace content {

bool IsRecording(const fs::path& file);
void ReadPresets(Workshop& shop, const fs::path& file);

// Recordings are planned first: a recipe for a key that is already recorded is passed over.
void PlanRecording(Workshop& shop, const std::string& key, const Origin& origin, const fs::path& file);
void PlanSoundsFile(Workshop& shop, const std::string& bundle, const fs::path& file);
void PlanVoicesFile(Workshop& shop, const std::string& bundle, const fs::path& file);
void PlanVoice(Plan& plan, const std::string& key, const Origin& origin, const std::string& text,
               const std::string& language = "en", double gain = 0, const std::string& voice = "rms");

// Every sound of the bundle; `lists` may replace "bgm" or "sfx" and give "common", by names or keys.
Json SoundTable(Workshop& shop, const Origin& origin, const Json& lists);
// `names` are voices of the bundle, or whole keys, without their language.
Json VoiceTable(Workshop& shop, const Origin& origin, const Strings& names);

}  // namespace content
