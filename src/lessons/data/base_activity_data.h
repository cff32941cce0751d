#pragma once

#include <memory>
#include <string>

#include "engine/assets/data_asset.h"
#include "foundation/sound/sound_data.h"
#include "lessons/data/subject.h"

// Base of each activity's data: one activity of one lesson. A class that derives from it reads its own
// fields, those under "data" in its activity.json, from the same JSON:
//
//   struct LanternData final : BaseActivityData {
//     explicit LanternData(const engine::Json& json) : BaseActivityData(json), count(json["count"].Int()) {}
//     int count;
//   };
class BaseActivityData : public engine::DataAsset {
 public:
  // A song has no template: it plays in the video scene.
  static constexpr const char* kSongKey = "song";

  explicit BaseActivityData(const engine::Json& json);

  const std::string& GetKey() const { return key; }
  const std::shared_ptr<SoundData>& GetSoundData() const { return soundData; }
  const std::shared_ptr<LocSoundData>& GetLocSoundData() const { return locSoundData; }

  // The key of the activity's template.
  std::string key;
  Subject subject;

 private:
  std::shared_ptr<SoundData> soundData;
  std::shared_ptr<LocSoundData> locSoundData;
};
