/*
 * Takes text sources apart. SplitLines joins raw lines into statements and notes where each
 * begins; ForEachLine hands them on one by one and puts that place in front of any error. Split,
 * Tokens and Cut divide a statement further, and ToNumber refuses whatever is not wholly a number.
 */
#include "support/text.h"

#include <cctype>
#include <sstream>

#include "support/files.h"
#include "support/refusal.h"

namespace content {

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Lower(std::string text) {
  // Bytes of UTF-8 text may be negative as char, for which tolower is undefined; hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Capitalised(std::string text) { return text.replace(0, 1, Upper(text.substr(0, 1))); }

Strings Split(std::string_view text, char separator) {
  Strings parts;
  // The `<=` keeps the empty part after a closing separator: "a|" gives "a" and "". An empty text
  // gives one empty part, so callers can rely on parts[0].
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

Strings Tokens(std::string_view text) {
  std::istringstream in{std::string(text)};
  Strings tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

std::pair<std::string, std::string> Cut(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  return {Trim(text.substr(0, at)), at == text.npos ? "" : Trim(text.substr(at + 1))};
}

double ToNumber(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so "80x" leaves `end` at the 'x' and is
  // refused.
  if (text.empty() || *end != '\0') Refuse("\"{}\" is not a number", text);
  return number;
}

std::vector<double> ToNumbers(std::string text, size_t count) {
  std::ranges::replace(text, ',', ' ');
  std::vector<double> numbers;
  for (const auto& token : Tokens(text)) numbers.push_back(ToNumber(token));
  if (numbers.size() != count) Refuse("\"{}\" should be {} numbers", text, count);
  return numbers;
}

std::vector<Line> SplitLines(std::string_view text, const std::string& name) {
  std::istringstream in{std::string(text)};
  std::vector<Line> lines;
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    // The added blanks let a '#' at either end of the line count as standing alone, while the one
    // in "f#5" does not. Without a comment, find gives npos and the line is kept whole.
    const std::string code = Trim(raw.substr(0, (" " + raw + " ").find(" # ")));
    if (code.empty()) continue;
    // Only a space marks a continuation, not a tab. The statement keeps the number of its first
    // line.
    if (raw[0] == ' ' && !lines.empty()) {
      lines.back().text += "\n" + code;
    } else {
      lines.push_back({fmt::format("{}:{}", name, number), code});
    }
  }
  return lines;
}

void ForEachLine(const fs::path& file, const std::function<void(const Line&)>& read) {
  for (const Line& line : SplitLines(ReadFile(file), file.string())) Within(line.place, [&] { read(line); });
}

}  // namespace content
