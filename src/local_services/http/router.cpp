/*
 * Turns the raw parts of a request into checked values and JSON into a reply body. Route code
 * calls the readers, which throw a Refusal with status 400 on unfit input; the cookie and token
 * readers return an empty string instead. A JSON body passes through ParseObject first, and the
 * field readers then work on the object it gives back.
 */
#include "local_services/http/router.h"

#include <charconv>
#include <sstream>

namespace local_services {

Json Request::JsonBody() const { return ParseObject(body); }

std::int64_t Request::IntegerParameter(const std::string& name) const {
  if (const auto found = parameters.find(name); found != parameters.end()) {
    const std::string& text = found->second;
    std::int64_t value = 0;
    // Overflow sets `error`, and "12x" stops the parse at the x, short of the end; both fall
    // through to the refusal.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  throw Refusal(400, "invalid_" + name);
}

std::string Request::Cookie(const std::string& name) const {
  std::istringstream list(cookies);
  for (std::string cookie; std::getline(list >> std::ws, cookie, ';');) {
    // The "=" in the prefix keeps a search for "id" from matching "id2=5".
    if (cookie.starts_with(name + "=")) return cookie.substr(name.size() + 1);
  }
  return {};
}

std::string Request::BearerToken() const {
  constexpr std::string_view scheme = "Bearer ";
  return authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : std::string();
}

Reply Reply::Of(const Json& json) {
  // With the default handler, dump throws on invalid UTF-8; this one writes a replacement
  // character.
  return {.type = "application/json", .body = json.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Json ParseObject(std::string_view text) {
  // Copying and writing JSON recurse, so a deeply nested body could overflow the stack.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    return depth < 32 ? true : throw Refusal(400, "invalid_json");
  };
  // With exceptions off, a syntax error gives a discarded value, which is no object and so is
  // refused below.
  Json json = Json::parse(text, limitDepth, false);
  if (!json.is_object()) throw Refusal(400, "invalid_json");
  return json;
}

std::string TextField(const Json& object, const std::string& key, std::size_t longest) {
  const auto field = object.find(key);
  // The type check must precede get_ref, which throws its own error for a non-string. The length
  // counts bytes.
  if (field == object.end() || !field->is_string() || field->get_ref<const std::string&>().size() > longest) {
    throw Refusal(400, "invalid_" + key);
  }
  return *field;
}

std::int64_t IntegerField(const Json& object, const std::string& key, std::int64_t least, std::int64_t most) {
  const auto field = object.find(key);
  if (field != object.end() && field->is_number_integer()) {
    if (const std::int64_t value = *field; value >= least && value <= most) return value;
  }
  throw Refusal(400, "invalid_" + key);
}

}  // namespace local_services
