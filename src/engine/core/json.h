#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct JsonError final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep the order of their keys.
//
//   auto body = Json::Object({{"lesson", 3}, {"name", "Mina"}});
//   int lesson = body["lesson"].Int();     // throws JsonError for another type
//   int coin = body["coin"].IntOr(0);      // never throws; what is absent reads as null
class Json final {
 public:
  using Member = std::pair<std::string, Json>;

  Json() = default;
  Json(std::same_as<bool> auto flag) : _value(flag) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json(T number) : _value(static_cast<int64_t>(number)) {}
  Json(double number) : _value(number) {}
  Json(std::string text) : _value(std::move(text)) {}
  Json(std::string_view text) : _value(std::string(text)) {}
  Json(const char* text) : _value(std::string(text)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(std::vector<Json> items = {});
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // Compact unless an indent is given.
  std::string Dump(int indent = 0) const;

  bool IsNull() const { return _value.index() == 0; }
  bool IsBool() const { return _value.index() == 1; }
  bool IsInteger() const { return _value.index() == 2; }
  bool IsNumber() const { return IsInteger() || _value.index() == 3; }
  bool IsText() const { return _value.index() == 4; }
  bool IsArray() const { return _value.index() == 5; }
  bool IsObject() const { return _value.index() == 6; }

  bool Bool() const;
  int Int() const;
  int64_t Int64() const;
  double Double() const;
  float Float() const { return static_cast<float>(Double()); }
  const std::string& Text() const;
  bool BoolOr(bool fallback) const { return IsBool() ? Bool() : fallback; }
  int IntOr(int fallback) const;
  float FloatOr(float fallback) const { return IsNumber() ? Float() : fallback; }
  std::string TextOr(std::string_view fallback = {}) const { return IsText() ? Text() : std::string(fallback); }

  // Empty for a value of another type.
  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;
  std::vector<std::string> Texts() const;
  size_t Size() const { return Items().size() + Members().size(); }
  bool Has(std::string_view key) const;
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;

  // A null value becomes an object or an array at its first member or item.
  Json& Set(std::string key, Json value);
  Json& Add(Json item);
  void Remove(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;
  void DumpTo(std::string& out, int indent, int depth) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>> _value;
};

}  // namespace engine
