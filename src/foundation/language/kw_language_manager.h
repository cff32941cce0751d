#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/runtime/application.h"

struct LanguageCode final {
  // Two letters; empty for a language that has none.
  static std::string GetCode(engine::SystemLanguage language);
};

namespace Kestrowind::Util {

// The language of narration and texts. What is taught stays English.
class KWLanguageManager final {
 public:
  using Language = engine::SystemLanguage;

  static constexpr std::array usableLanguages{Language::Korean, Language::English, Language::Spanish,
                                              Language::Portuguese};

  static Language ContentsLanguage();
  static void SetContentsLanguage(Language language);

  // Makes the texts follow the language that a parent chose in an earlier run. For the app's start.
  static void RestoreChosenLanguage();

  // "en" for a language that has no code.
  static std::string GetLanguageCode(Language language);
  static bool IsUsableLanguage(Language language);

 private:
  static constexpr Language defaltLanguage = Language::English;
  static Language LanguageForDevice();

  static inline std::optional<Language> contentslLanguage;
};

}  // namespace Kestrowind::Util
