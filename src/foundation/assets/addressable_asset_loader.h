#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace Tolvenza::Addressable {

// Chooses the server of the remote bundles: the setting "bundle_root" or "bundle_test_root".
struct AddressableWrapper final {
  static std::string remotePath();

  static inline bool isTest = false;
};

struct AddressableAssetLoader {
  // Answers an empty asset, after a log line, when the key cannot be loaded. For `T`, see `engine::Assets`.
  template <class T>
  static engine::Task<T> LoadAsset(std::string key) {
    engine::Log::Debug("[Debug] LoadAsset");
    engine::Log::Debug("dataKey:", key);
    try {
      co_return co_await engine::Assets::Load<T>(key);
    } catch (const std::exception& failure) {
      engine::Log::Error("[QuarnAddressableException]", failure.what());
    }
    co_return T();
  }

  static void ReleaseObject(engine::Ref<engine::Object> instance) { engine::Destroy(std::move(instance)); }
};

struct VideoAssetLoader final : AddressableAssetLoader {};

}  // namespace Tolvenza::Addressable
