#pragma once

#include <functional>
#include <string>

#include "sources/dictionary.h"
#include "support/json.h"

namespace content {

// Fills in "{name|filter}" placeholders and the "$each" and "$switch" forms; docs/content.md describes them.
class Placeholders final {
 public:
  explicit Placeholders(const Dictionary& dictionary);

  // A copy that also knows the fields of `values`.
  Placeholders With(const Json& values) const;

  Json Value(const std::string& expression) const;
  Json Fill(const Json& pattern) const;
  std::string FillText(const std::string& text) const;
  // Calls `use` once for each element of a list, with {<name>} set to it and {i} to its position. The list may
  // be a text such as "sun moon {words}".
  void ForEach(const Json& list, const std::string& name, const std::function<void(const Placeholders&)>& use) const;

 private:
  Json Variable(const std::string& path) const;
  Json Filtered(const Json& value, const std::string& filter) const;
  Json FilteredElement(const Json& value, const std::string& filter) const;
  Json FillString(const std::string& text) const;
  Json FillEach(Json pattern) const;
  Json FillSwitch(const Json& pattern) const;

  const Dictionary* _dictionary;
  Json _values;
};

// A string as it stands; anything else as JSON.
std::string AsText(const Json& value);

}  // namespace content
