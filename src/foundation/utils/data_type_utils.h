/*
 * Tells from a `std::type_info` whether a type is a whole number or a floating one, by folding
 * `CmpType` over a fixed list.
 */
#pragma once

#include <cstdint>
#include <typeinfo>

class DataTypeUtils final {
 public:
  static bool CmpType(const std::type_info& a, const std::type_info& b) { return a == b; }
  static bool IsNumbericType(const std::type_info& type) {
    /* `int64_t` may be plain `long`, a distinct type from `long long`, so both spellings are
       listed. */
    return IsOneOf<int64_t, uint64_t, long long, unsigned long long, int32_t, uint32_t, int16_t, uint16_t, int8_t,
                   uint8_t>(type);
  }
  static bool IsPrecisionType(const std::type_info& type) { return IsOneOf<double, float>(type); }

 private:
  template <class... Types>
  static bool IsOneOf(const std::type_info& type) {
    return (CmpType(type, typeid(Types)) || ...);
  }
};
