#pragma once

#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"

namespace Kestrowind::Util {

// Loads "folder/name" from "folder/res-<code>/name", else from the English folder, else as it stands.
class KWResourceLoader final {
 public:
  using Language = std::optional<engine::SystemLanguage>;

  // In the device's language unless one is given. Empty when there is no such resource.
  template <class T>
  static T Load(const std::string& path, Language language = {}) {
    return LoadBelow<T>("", path, language, engine::Log::Level::Info);
  }

  // The keys of a bundle's assets begin with the bundle's name.
  template <class T>
  static T LoadFormAssetBundle(const std::string& bundle, const std::string& path, Language language = {}) {
    return LoadBelow<T>(bundle + "/assets/resources/", path, language, engine::Log::Level::Error);
  }

  static std::string CombineResourcePath(const std::string& path, Language language);

 private:
  template <class T>
  static T LoadBelow(const std::string& root, const std::string& path, Language language, engine::Log::Level level) {
    const auto wanted = language.value_or(engine::Application::Language());
    if (T translated = engine::Assets::Find<T>(root + CombineResourcePath(path, wanted))) return translated;
    const std::string neutral = root + CombineResourcePath(path, std::nullopt);
    T asset = engine::Assets::Find<T>(neutral);
    if (!asset) engine::Log::Write(level, neutral + " 이(가) 존재하지 않습니다.");
    return asset;
  }
};

}  // namespace Kestrowind::Util
