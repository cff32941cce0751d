#include "engine/assets/translations.h"

#include <future>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/index.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"

namespace engine {
namespace {

std::string currentLanguage;
std::optional<Json> allTerms;
// The table, read on a thread of its own from the start, as the first text would otherwise wait for it.
std::future<std::optional<Json>> reading;

const Json& Terms() {
  if (!allTerms && reading.valid()) allTerms = reading.get();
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
  if (reading.valid()) reading.wait();
  reading = {};
  if (!Assets::Exists("translations")) return;
  reading =
      std::async(std::launch::async, [bundle = Index::Current().Find("translations").bundle]() -> std::optional<Json> {
        try {
          return Json::TryParse(bundle->Read("translations"));
        } catch (const std::exception&) {
          return std::nullopt;  // read again when it is wanted, which reports the failure
        }
      });
}

}  // namespace engine
