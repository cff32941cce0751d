/*
 * Turns the text of a link into the map of its query's keys and values. The constructor runs the
 * caller's action, undoes the escapes, insists on a scheme and then fills the map through the
 * query reader. An empty link stops after the action, with no address and an empty map.
 */
#include "accounts/event_popup/deep_link_parser.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"

namespace TheTolvenzaCompany::UI::EventPopup {
namespace {

// The character that "&name;" stands for, or nothing.
std::string CharacterNamed(std::string_view name) {
  static const std::map<std::string_view, std::string> kNamed{
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
  if (!name.starts_with('#')) return kNamed.contains(name) ? kNamed.at(name) : "";
  const bool hex = name.starts_with("#x");
  uint32_t code = 0;
  // The whole name must be used up: "#65" is read from its second character in base 10 and "#x41"
  // from its third in base 16, and both give 65, "A". A stray letter, as in "#65z", stops the
  // reading early and gives nothing.
  const bool whole = std::from_chars(name.begin() + 1 + hex, name.end(), code, hex ? 16 : 10).ptr == name.end();
  return whole && code > 0 && code <= 0x10ffff ? engine::EncodeUtf8(std::u32string(1, code)) : "";
}

std::string DecodeHtml(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t end = text[at] == '&' ? text.find(';', at) : text.npos;
    const std::string character = end == text.npos ? "" : CharacterNamed(text.substr(at + 1, end - at - 1));
    plain += character.empty() ? std::string(1, text[at]) : character;
    // Jumps to the semicolon, so decoded text is not read again: "&amp;lt;" ends as "&lt;". An
    // ampersand that starts no known name is kept as it stands.
    if (!character.empty()) at = end;
  }
  return plain;
}

}  // namespace

DeepLinkParser::DeepLinkParser(const std::string& url, const engine::Action& setRecivedDynamicLinkAction) {
  if (setRecivedDynamicLinkAction) setRecivedDynamicLinkAction();
  if (url.empty()) return;
  // Plus signs must become spaces before the percent escapes are undone, or a plus written as
  // "%2B" would be lost too.
  deepLinkURI = engine::UnescapeUrl(engine::Replace(DecodeHtml(url), "+", " "));
  const size_t colon = deepLinkURI.find(':');
  // The colon has to come before any slash, question mark, hash or space: "app:x" passes, "/a:b"
  // does not.
  if (colon == 0 || colon == std::string::npos || deepLinkURI.find_first_of("/?# ") < colon)
    throw std::runtime_error("the link is not an absolute address");
  isVaildAction = true;
  ParsingURLQuery();
}

void DeepLinkParser::ParsingURLQuery() {
  const std::string address = deepLinkURI.substr(0, deepLinkURI.find('#'));
  const size_t mark = address.find('?');
  // A mark with nothing after it is no query.
  if (mark == std::string::npos || mark + 1 == address.size()) return SetVaildState(false);
  for (const std::string& piece :
       engine::Split(engine::Replace(engine::Replace(address.substr(mark), "?", ""), "%", "&"), '&')) {
    const auto parts = engine::Split(piece, '=');
    // Reading stops here but keeps the pairs already stored: "a=1&b&c=3" leaves only a, and the
    // link still counts as valid.
    if (parts.size() < 2 || !diQuerys.emplace(parts[0], parts[1]).second)
      return engine::Log::Warning("A link's query has a piece without a value, or a key twice");
  }
}

}  // namespace TheTolvenzaCompany::UI::EventPopup
