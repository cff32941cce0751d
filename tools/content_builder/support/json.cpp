/*
 * Reads JSON files and checks the fields of objects against a list of known names.
 */
#include "support/json.h"

#include <algorithm>

#include "support/files.h"
#include "support/refusal.h"

namespace content {

// The last two arguments make errors throw and comments pass.
Json ReadJson(const std::filesystem::path& file) { return Json::parse(ReadFile(file), nullptr, true, true); }

void ExpectFields(const Json& object, std::initializer_list<std::string_view> known) {
  for (const auto& field : object.items()) {
    if (std::ranges::find(known, field.key()) == known.end()) Refuse("unknown field \"{}\"", field.key());
  }
}

}  // namespace content
