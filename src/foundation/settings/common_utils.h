/*
 * Stateless helpers that start scene loads directly and convert byte counts.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/scenes.h"

namespace Kestrowind::Util::UtilAPI {

struct CommonUtils final {
  // Without the loading pop-up.
  static void LoadSceneAsync(const std::string& sceneName) { engine::Scenes::Load(sceneName); }
  static void LoadSceneAsyncWithTimeGap(const std::string& sceneName) { LoadSceneAsync(sceneName); }

  // Decimal kilobytes: 1500 bytes give 1.5, and 1024 bytes give 1.024.
  static float BToKb(int64_t bytes) { return static_cast<float>(bytes) / 1000; }
};

}  // namespace Kestrowind::Util::UtilAPI
