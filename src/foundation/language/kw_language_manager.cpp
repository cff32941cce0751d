/*
 * Works out the contents language and keeps it in the preferences. A choice made in this run, held
 * in contentslLanguage, wins over the stored one, and a missing stored one is first filled in from
 * the device's language. The preferences hold a language as its number, while the translations are
 * told its text name.
 */
#include "foundation/language/kw_language_manager.h"

#include <algorithm>

#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

std::string LanguageCode::GetCode(engine::SystemLanguage language) {
  // The order must follow the numbers of SystemLanguage: entry 10 is "en" and entry 23 is "ko".
  static constexpr std::array kCodes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",
                                     "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is", "id", "it",
                                     "ja", "ko", "lv", "lt", "no", "pl", "pt", "rm", "ru", "",   "sk",
                                     "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh"};
  // A negative number turns into a huge one in this cast, so it fails the range check and gets the
  // empty code too.
  const auto index = static_cast<size_t>(language);
  return index < kCodes.size() ? kCodes[index] : "";
}

namespace Kestrowind::Util {
namespace {

constexpr const char* kLanguagePref = "contentsLanguage";
// Tells an absent preference from a stored language numbered 0.
constexpr int kNeverStored = -999;

engine::SystemLanguage WithOneChinese(engine::SystemLanguage language) {
  return LanguageCode::GetCode(language) == "zh" ? engine::SystemLanguage::Chinese : language;
}

void StoreLanguage(engine::SystemLanguage language) {
  engine::Prefs::SetInt(kLanguagePref, static_cast<int>(language));
  engine::Prefs::Save();
}

}  // namespace

KWLanguageManager::Language KWLanguageManager::ContentsLanguage() {
  if (contentslLanguage) return *contentslLanguage;
  if (engine::Prefs::GetInt(kLanguagePref, kNeverStored) == kNeverStored) StoreLanguage(LanguageForDevice());
  return static_cast<Language>(engine::Prefs::GetInt(kLanguagePref));
}

void KWLanguageManager::SetContentsLanguage(Language language) {
  if (!IsUsableLanguage(language)) {
    return engine::Log::Error("'", engine::ToText(language), "'은 설정할 수 있는 언어가 아닙니다.");
  }
  contentslLanguage = WithOneChinese(language);
  engine::Translations::SetLanguage(engine::ToText(language));
  StoreLanguage(*contentslLanguage);
}

void KWLanguageManager::RestoreChosenLanguage() {
  // Drops this run's choice so that the next line reads the preference.
  contentslLanguage.reset();
  const Language stored = ContentsLanguage();
  // Nothing is set when the stored language is what the device would give. On a French device that
  // is English, so a stored Korean is applied and a stored English is not.
  if (stored != LanguageForDevice() && IsUsableLanguage(stored))
    engine::Translations::SetLanguage(engine::ToText(stored));
}

KWLanguageManager::Language KWLanguageManager::LanguageForDevice() {
  const Language device = engine::Application::Language();
  return IsUsableLanguage(device) ? WithOneChinese(device) : defaltLanguage;
}

std::string KWLanguageManager::GetLanguageCode(Language language) {
  const std::string code =
      LanguageCode::GetCode(language == Language::Unknown ? engine::Application::Language() : language);
  return code.empty() ? "en" : code;
}

bool KWLanguageManager::IsUsableLanguage(Language language) {
  return std::ranges::count(usableLanguages, language) > 0;
}

}  // namespace Kestrowind::Util
