#pragma once

#include <string>

namespace engine {

// Texts by term, from the data asset "translations". Languages go by their English names.
class Translations final {
 public:
  // The system language until it is set.
  static const std::string& Language();
  static void SetLanguage(std::string language);
  static bool Has(const std::string& term);
  // Falls back to English. A missing term is logged and answered as it is.
  static std::string Get(const std::string& term) { return Get(term, Language()); }
  static std::string Get(const std::string& term, const std::string& language);

 private:
  friend class Engine;
  static void Reset();
};

}  // namespace engine
