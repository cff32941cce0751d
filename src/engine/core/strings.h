/*
 * Declares the text helpers and builds `Str` on `AppendText`, which picks a conversion for each
 * part by its type at compile time. What is not text, a truth value, a whole number or an enum
 * goes to a `ToText` overload, so a new type joins in by having one.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Naming the vectors is enough for references to them and keeps the math header out of this one.
struct Vec2;
struct Vec3;

// Must stand before `AppendText`: for a plain float or double the template finds only overloads
// declared above it.
std::string ToText(double number);
std::string ToText(const Vec2& v);
std::string ToText(const Vec3& v);

template <class T>
void AppendText(std::string& text, const T& part) {
  // `char` and `bool` are integral types too, so both are caught before the integral branch;
  // otherwise 'a' would be appended as 97 and true as 1.
  if constexpr (std::is_convertible_v<const T&, std::string_view> || std::is_same_v<T, char>) {
    text += part;
  } else if constexpr (std::is_same_v<T, bool>) {
    text += part ? "True" : "False";
  } else if constexpr (std::is_integral_v<T>) {
    text += std::to_string(part);
  } else if constexpr (std::is_enum_v<T>) {
    text += std::to_string(static_cast<int>(part));
  } else {
    text += ToText(part);
  }
}

// Joins texts, numbers and vectors into one text.
template <class... Parts>
std::string Str(const Parts&... parts) {
  std::string text;
  (AppendText(text, parts), ...);
  return text;
}

// An empty `part` counts as contained in any text.
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string Replace(std::string_view text, std::string_view part, std::string_view with);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// With leading zeros up to `digits`.
std::string Padded(long number, int digits);
// Nothing unless the whole text is the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeBase64(std::string_view bytes);
std::string EscapeUrl(std::string_view text);
std::string UnescapeUrl(std::string_view text);
// BLAKE2b-256 in hexadecimal.
std::string HashOf(std::string_view bytes);

}  // namespace engine
