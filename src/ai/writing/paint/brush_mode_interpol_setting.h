#pragma once

#include "engine/assets/data_asset.h"
#include "engine/core/json.h"

namespace TheTolvenzaCompany::AIWriting::Data {

// How densely the way between two touches is filled.
struct BrushModeInterpolSetting final : engine::DataAsset {
  explicit BrushModeInterpolSetting(const engine::Json& json)
      : Weight(json["weight"].FloatOr(1.5f)), MaxCount(json["maxCount"].IntOr(30)) {}

  // Stamps to a brush's width.
  const float Weight;
  const int MaxCount;
};

}  // namespace TheTolvenzaCompany::AIWriting::Data
