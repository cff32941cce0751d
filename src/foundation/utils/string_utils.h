/*
 * Declares the joining of texts, with the newline form as a shorthand for the general one.
 */
#pragma once

#include <string>
#include <vector>

struct StringUtils final {
  static std::string CombinStringWithNewline(const std::vector<std::string>& texts) {
    return CombinStringSplitToken('\n', texts);
  }
  static std::string CombinStringSplitToken(char separator, const std::vector<std::string>& texts);
};
