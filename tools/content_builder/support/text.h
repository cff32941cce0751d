#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

using Strings = std::vector<std::string>;

std::string Trim(std::string_view text);
std::string Lower(std::string text);
std::string Upper(std::string text);
std::string Capitalised(std::string text);

// The trimmed parts between separators, empty ones included.
Strings Split(std::string_view text, char separator);
// The parts between blanks.
Strings Tokens(std::string_view text);
// The trimmed texts before and after the first separator; without one, the second is empty.
std::pair<std::string, std::string> Cut(std::string_view text, char separator);

double ToNumber(const std::string& text);
// Exactly `count` numbers, parted by blanks or commas.
std::vector<double> ToNumbers(std::string text, size_t count);

bool Contains(const auto& range, const auto& value) { return std::ranges::find(range, value) != std::end(range); }

// One statement of a line-based source file.
struct Line {
  std::string place;  // file:number
  std::string text;   // indented lines below it are part of it, after a '\n'
};

// Leaves out blank lines and comments, which begin with a '#' that stands by itself.
std::vector<Line> SplitLines(std::string_view text, const std::string& name);
// A refusal in `read` names the line.
void ForEachLine(const std::filesystem::path& file, const std::function<void(const Line&)>& read);

}  // namespace content
