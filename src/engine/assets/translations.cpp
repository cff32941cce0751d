#include "engine/assets/translations.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"

namespace engine {
namespace {

std::string currentLanguage;
std::optional<Json> allTerms;

const Json& Terms() {
  if (!allTerms) allTerms = Assets::Find<Json>("translations");
  return *allTerms;
}

}  // namespace

const std::string& Translations::Language() { return currentLanguage; }
void Translations::SetLanguage(std::string language) { currentLanguage = std::move(language); }
bool Translations::Has(const std::string& term) { return Terms().Has(term); }

std::string Translations::Get(const std::string& term, const std::string& language) {
  const Json& texts = Terms()[term];
  if (texts.IsNull()) Log::Fault("Missing: there is no text \"", term, "\"");
  return texts[language.starts_with("Chinese") ? "Chinese" : language].TextOr(texts["English"].TextOr(term));
}

void Translations::Reset() {
  currentLanguage = ToText(Application::Language());
  allTerms.reset();
}

}  // namespace engine
