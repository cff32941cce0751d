/*
 * Joins texts with one separator between neighbours, so three texts get two; an empty list is
 * logged and gives "".
 */
#include "foundation/utils/string_utils.h"

#include "engine/core/log.h"

std::string StringUtils::CombinStringSplitToken(char separator, const std::vector<std::string>& texts) {
  if (texts.empty()) {
    engine::Log::Error("[Exception] params null or empty");
    return "";
  }
  std::string joined = texts.front();
  for (size_t i = 1; i < texts.size(); ++i) joined += separator + texts[i];
  return joined;
}
