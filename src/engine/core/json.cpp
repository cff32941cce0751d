/*
 * Reads, holds and writes JSON values. `Parse` lets nlohmann's parser send events to
 * `JsonBuilder`, which keeps the containers still open on a stack and moves each into its parent
 * when it closes. The typed getters throw `JsonError` on a mismatch, while lookups by key or index
 * answer a shared null instead, so they can be chained. Members live in a vector and are searched
 * from the front, which keeps their order but makes each lookup linear.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace engine {

// Builds a value from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t {
 public:
  bool null() override { return Put({}); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(int64_t number) override { return Put(number); }
  bool number_unsigned(uint64_t number) override {
    // The parser reports whole numbers without a minus sign here. Those above the `int64_t` range,
    // such as 9223372036854775808, become doubles and may lose their last digits.
    return Put(std::in_range<int64_t>(number) ? Json(number) : Json(static_cast<double>(number)));
  }
  bool number_float(double number, const std::string&) override { return Put(number); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& key) override {
    // Adds the member with a null value, which the next `Put` at this level replaces. A repeated
    // key is not merged: both members stay, and lookups find the first.
    std::get<std::vector<Json::Member>>(_open.back()._value).emplace_back(std::move(key), Json());
    return true;
  }
  // The parser's own message quotes the text, which may hold a secret.
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    // Throwing leaves `sax_parse` at once, so `Parse` need not look at its result.
    throw JsonError(Str("malformed JSON at byte ", position));
  }

  Json result;

 private:
  // Dumping, copying and destroying a value recurse once per level, so this bounds the stack that
  // parsed text can use. Values built by hand are not limited.
  static constexpr size_t kMaxDepth = 100;

  bool Open(Json container) {
    if (_open.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // Taken off the stack before `Put`, which would otherwise add the container to itself rather
    // than to its parent.
    Json container = std::move(_open.back());
    _open.pop_back();
    return Put(std::move(container));
  }

  // Places a finished value: as the result when nothing is open, else in the innermost container.
  // For {"a":[1]}, the 1 goes into the array, closing the array puts it into member "a", and
  // closing the object makes it the result.
  bool Put(Json value) {
    if (_open.empty()) {
      result = std::move(value);
    } else if (_open.back().IsArray()) {
      _open.back().Add(std::move(value));
    } else {
      std::get<std::vector<Json::Member>>(_open.back()._value).back().second = std::move(value);
    }
    return true;
  }

  // Innermost container last. A parent does not hold an open child until `Close`.
  std::vector<Json> _open;
};

namespace {

template <class T>
auto& Expect(auto& variant, const char* what) {
  if (auto* value = std::get_if<T>(&variant)) return *value;
  throw JsonError(Str("JSON value is not ", what));
}

template <class T>
const T& OrEmpty(const T* value) {
  // One per type for the whole run, so the reference handed out stays valid.
  static const T empty;
  return value ? *value : empty;
}

std::string Quoted(const std::string& text) {
  // Invalid UTF-8 is replaced with U+FFFD; by default `dump` would throw on it.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Types count as well as values, and so does the order of members: 1 differs from 1.0.
bool Json::operator==(const Json& other) const { return _value == other._value; }

Json Json::Object(std::initializer_list<Member> members) {
  Json json;
  // Even an empty list makes this an object rather than null.
  json._value.emplace<std::vector<Member>>(members);
  return json;
}

Json Json::Array(std::vector<Json> items) {
  Json json;
  json._value.emplace<std::vector<Json>>(std::move(items));
  return json;
}

Json Json::Parse(std::string_view text) {
  JsonBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return {};
  }
}

std::string Json::Dump(int indent) const {
  std::string out;
  DumpTo(out, indent, 0);
  return out;
}

void Json::DumpTo(std::string& out, int indent, int depth) const {
  if (IsArray() || IsObject()) {
    const auto breakLine = [&](int level) {
      // Nothing is broken for an empty container, which stays [] or {} at any indent.
      if (indent && Size()) out.append("\n").append(static_cast<size_t>(indent) * level, ' ');
    };
    out += IsArray() ? '[' : '{';
    // At most one of `Items` and `Members` is not empty, so `Size` counts the right one.
    for (size_t i = 0; i < Size(); ++i) {
      if (i) out += ',';
      breakLine(depth + 1);
      if (IsObject()) out.append(Quoted(Members()[i].first)).append(indent ? ": " : ":");
      (IsObject() ? Members()[i].second : Items()[i]).DumpTo(out, indent, depth + 1);
    }
    breakLine(depth);
    out += IsArray() ? ']' : '}';
  } else if (IsText()) {
    out += Quoted(Text());
  } else if (IsNumber()) {
    // The library writes 1.0 with its ".0", so it reads back as a double, and writes NaN and
    // infinity as null.
    out += IsInteger() ? std::to_string(Int64()) : nlohmann::json(Double()).dump();
  } else {
    out += IsNull() ? "null" : Bool() ? "true" : "false";
  }
}

bool Json::Bool() const { return Expect<bool>(_value, "true or false"); }
int64_t Json::Int64() const { return Expect<int64_t>(_value, "a whole number"); }
// Takes whole numbers too, but `Int64` does not take a double, not even 3.0.
double Json::Double() const { return IsInteger() ? static_cast<double>(Int64()) : Expect<double>(_value, "a number"); }
const std::string& Json::Text() const { return Expect<std::string>(_value, "a text"); }
// A whole number beyond `int`, such as 3000000000, gives the fallback here, where `Int` throws.
int Json::IntOr(int fallback) const { return IsInteger() && std::in_range<int>(Int64()) ? Int() : fallback; }

int Json::Int() const {
  if (!std::in_range<int>(Int64())) throw JsonError("JSON number is too large");
  return static_cast<int>(Int64());
}

const std::vector<Json>& Json::Items() const { return OrEmpty(std::get_if<std::vector<Json>>(&_value)); }
const std::vector<Json::Member>& Json::Members() const { return OrEmpty(std::get_if<std::vector<Member>>(&_value)); }

std::vector<std::string> Json::Texts() const {
  std::vector<std::string> texts;
  // Throws if an item is not a text, though a value that is no array gives an empty list.
  for (const Json& item : Items()) texts.push_back(item.Text());
  return texts;
}

bool Json::Has(std::string_view key) const {
  // Also true for a member whose value is null, which `operator[]` cannot tell from an absent one.
  return std::ranges::find(Members(), key, &Member::first) != Members().end();
}

const Json& Json::operator[](std::string_view key) const {
  const auto found = std::ranges::find(Members(), key, &Member::first);
  return OrEmpty(found == Members().end() ? nullptr : &found->second);
}

const Json& Json::operator[](size_t index) const { return OrEmpty(index < Items().size() ? &Items()[index] : nullptr); }

Json& Json::Set(std::string key, Json value) {
  if (IsNull()) *this = Object();
  auto& members = Expect<std::vector<Member>>(_value, "an object");
  if (const auto found = std::ranges::find(members, key, &Member::first); found != members.end()) {
    // A replaced member keeps its place in the order.
    found->second = std::move(value);
  } else {
    members.emplace_back(std::move(key), std::move(value));
  }
  return *this;
}

Json& Json::Add(Json item) {
  if (IsNull()) *this = Array();
  Expect<std::vector<Json>>(_value, "an array").push_back(std::move(item));
  return *this;
}

void Json::Remove(std::string_view key) {
  if (auto* members = std::get_if<std::vector<Member>>(&_value)) {
    // Takes out repeated keys as well; a value that is no object is left alone.
    std::erase_if(*members, [key](const Member& member) { return member.first == key; });
  }
}

}  // namespace engine
