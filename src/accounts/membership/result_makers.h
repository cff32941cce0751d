#pragma once

#include <optional>

#include "accounts/membership/results.h"
#include "engine/core/json.h"

namespace KWMembership::Helper {

namespace JsonConstant {
inline constexpr auto JSON_VALUE = "value";
inline constexpr auto JSON_IDENTIFIER = "identifier";
inline constexpr auto JSON_RESULT = "result";
inline constexpr auto JSON_STATUS = "status";
}  // namespace JsonConstant

// Nothing, and a line in the log, unless the text is a JSON object.
std::optional<engine::Json> ReadAnswerObject(const std::string& text);

// These read an answer. What it leaves out keeps its default; an answer that cannot be read gives nothing.
std::optional<Data::BooleanResultData> BooleanResultMaker(const std::string& message);
std::optional<Data::StatusResultData> StatusResultMaker(const std::string& message);

}  // namespace KWMembership::Helper
