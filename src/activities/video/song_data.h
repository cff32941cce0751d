#pragma once

#include "lessons/data/base_activity_data.h"

namespace TheTolvenzaCompany::Song {

// The two numbers by which the server knows the song.
struct SongData final : BaseActivityData {
  explicit SongData(const engine::Json& json)
      : BaseActivityData(json), lesson(json["lesson"].Int()), seq(json["seq"].Int()) {}

  int lesson;
  int seq;
};

}  // namespace TheTolvenzaCompany::Song
