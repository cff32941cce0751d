/*
 * Reads the fields that activities share and looks up both sound sets during construction, so the
 * getters merely return them.
 */
#include "lessons/data/base_activity_data.h"

#include "engine/assets/assets.h"

BaseActivityData::BaseActivityData(const engine::Json& json)
    : key(json["key"].TextOr()),
      subject(json["subject"]),
      soundData(engine::Assets::Data<SoundData>(json["soundData"])),
      locSoundData(engine::Assets::Data<LocSoundData>(json["locSoundData"])) {}
