/*
 * Turns numbers, vectors, Unicode and raw bytes into text and back. The functions keep no text
 * between calls and return values of their own, so a `string_view` argument need only live through
 * the call. The parsers and decoders show bad input in their result, as an empty optional, a
 * replacement character or text left as it was.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>
#include <sodium.h>

#include <charconv>

#include "engine/core/math.h"

namespace engine {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // `from_chars` stops at the first character that does not fit, so "12a" parses as 12 with `end`
  // at the "a" and is refused here. Empty text, leading blanks and a leading plus fail too.
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::string MapLetters(std::string_view text, char first, char last, int shift) {
  std::string mapped(text);
  for (char& c : mapped) {
    // Only the 26 ASCII letters move; the bytes of longer UTF-8 characters lie outside both ranges
    // and stay intact.
    if (c >= first && c <= last) c = static_cast<char>(c + shift);
  }
  return mapped;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

// Seven significant digits hide the noise of a float widened to double: 0.1f prints as 0.1.
std::string ToText(double number) { return fmt::format("{:.7g}", number); }
std::string ToText(const Vec2& v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string ToText(const Vec3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

std::string Replace(std::string_view text, std::string_view part, std::string_view with) {
  std::string result;
  // An empty `part` would be found at 0 forever, hence the guard. The search goes on behind each
  // match, so text that came from `with` is not searched again.
  for (size_t at; !part.empty() && (at = text.find(part)) != text.npos; text.remove_prefix(at + part.size())) {
    result.append(text.substr(0, at)).append(with);
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
    parts.emplace_back(text.substr(0, at));
  // What follows the last separator is a part even when empty: "a," gives "a" and "", and empty
  // text gives one empty part.
  parts.emplace_back(text);
  return parts;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ToLower(std::string_view text) { return MapLetters(text, 'A', 'Z', 'a' - 'A'); }
std::string ToUpper(std::string_view text) { return MapLetters(text, 'a', 'z', 'A' - 'a'); }
// The width counts the minus sign, so a negative number gets one more place: -5 with 2 digits
// becomes "-05".
std::string Padded(long number, int digits) { return fmt::format("{:0{}}", number, digits + (number < 0)); }
std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<double> ParseNumber(std::string_view text) { return ParseWhole<double>(text); }

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kBroken = 0xfffd;
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The lead byte tells how many bytes must follow. For E2 82 AC that is 2; the mask 0x0f keeps
    // 2 of the lead, and six bits from each follower make 0x20AC.
    int missing = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
    char32_t code = missing ? lead & (0x3f >> missing) : lead < 0x80 ? lead : kBroken;
    // Stops at a byte that is no follower without consuming it, so a cut sequence costs one
    // replacement character and the next character still decodes.
    for (; missing && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) code = code << 6 | (text[at++] & 0x3f);
    decoded += missing || code > 0x10ffff ? kBroken : code;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    const int extra = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
    // The shifted 0xff80 sets the lead's marker bits, and the cast drops those above the low byte.
    // For 0x20AC, `extra` is 2: 0xE0 | 0x2 gives 0xE2.
    encoded += static_cast<char>(extra ? (0xff80 >> extra) | code >> 6 * extra : code);
    for (int rest = extra - 1; rest >= 0; --rest) encoded += static_cast<char>(0x80 | (code >> 6 * rest & 0x3f));
  }
  return encoded;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  // The length from sodium counts the closing zero byte, which a `std::string` must not carry as
  // text.
  text.pop_back();
  return text;
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // Works byte by byte, so each byte of a UTF-8 character gets its own escape. The test for
    // ASCII comes first to keep the locale out of `isalnum`.
    const bool plain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
    escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    unsigned char code = 0;
    // Both hex digits must be there and be read; otherwise the percent sign is copied as it
    // stands, as in "%4" or "%zz".
    const bool escape = text[at] == '%' && at + 2 < text.size() &&
                        std::from_chars(&text[at + 1], &text[at] + 3, code, 16).ptr == &text[at] + 3;
    plain += escape ? static_cast<char>(code) : text[at];
    if (escape) at += 2;
  }
  return plain;
}

std::string HashOf(std::string_view bytes) {
  // The static runs sodium's setup once, before the first hash.
  [[maybe_unused]] static const int ready = sodium_init();
  unsigned char hash[32];
  crypto_generichash(hash, sizeof hash, Bytes(bytes), bytes.size(), nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace engine
