/*
 * Gives game bundle data a data asset type of its own, without adding any fields.
 */
#pragma once

#include "engine/assets/data_asset.h"

namespace Kestrowind::Dev {

class GameBundleData final : public engine::DataAsset {};

}  // namespace Kestrowind::Dev
