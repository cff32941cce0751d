/*
 * Turns progress into the JSON that Push sends, and the server's answers back into plain numbers
 * that the progress manager logs, merges or stores.
 */
#pragma once

#include "engine/core/json.h"

namespace _1_Activity::Framework::Common {

// The progress as the content server takes it; `activity` is the star count.
struct RunningPass {
  engine::Json ToJson() const {
    return engine::Json::Object(
        {{"activity", activity}, {"lesson", lesson}, {"profile_id", profile_id}, {"coin", coin}});
  }

  int activity = 0;
  int lesson = 0;
  int profile_id = 0;
  int coin = 0;
};

struct ResultRunningPass {
  // A field without a number reads as 0. Merge takes the larger of each pair, so a gap in the
  // answer cannot lower the device's progress.
  explicit ResultRunningPass(const engine::Json& json)
      : activity(json["activity"].IntOr(0)),
        lesson(json["lesson"].IntOr(0)),
        coin(json["coin"].IntOr(0)),
        profile_id(json["profile_id"].IntOr(0)),
        id(json["id"].IntOr(0)) {}

  int activity;
  int lesson;
  int coin;
  int profile_id;
  int id;
};

struct CoinResultData {
  explicit CoinResultData(const engine::Json& json) : coin(json["coin"].Int()) {}

  int coin;
};

struct CoinForm {
  int profile_id = 0;
};

}  // namespace _1_Activity::Framework::Common
