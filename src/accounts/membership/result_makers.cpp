/*
 * Turns the library's JSON answers into boolean and status results. Both makers share one reader
 * for the outer object and differ only in how they read the inner value.
 */
#include "accounts/membership/result_makers.h"

#include "engine/core/log.h"

namespace KWMembership::Helper {

using engine::Json;
using engine::Log;
using namespace JsonConstant;

namespace {

template <class Result>
std::optional<Result> ProcessOwnedItemData(const std::string& message, void (*readValue)(const Json&, Result&)) {
  Result result;
  // Even the smallest object, "{}", has two characters, so shorter text gives the defaults and not
  // a failure.
  if (message.size() < 2) return result;
  const auto answer = ReadAnswerObject(message);
  if (!answer) return std::nullopt;
  // An answer needs both an identifier and a value; with one member the defaults are returned.
  if (answer->Size() < 2) return result;

  Log::Debug("ProcessOwnedItemData start ", answer->Dump());
  for (const auto& [name, member] : answer->Members()) {
    Log::Debug("JSON_IDENTIFIER ", name);
    if (name == JSON_IDENTIFIER) result.identifier = member.TextOr(result.identifier);
    if (name != JSON_VALUE) continue;
    // The value is a JSON object written as text, hence the second parse.
    const auto value = ReadAnswerObject(member.TextOr());
    if (!value) return std::nullopt;
    readValue(*value, result);
  }
  return result;
}

}  // namespace

std::optional<Json> ReadAnswerObject(const std::string& text) {
  // Valid JSON of another kind, such as [1], is refused as well.
  if (auto json = Json::TryParse(text); json && json->IsObject()) return json;
  Log::Error("[Exception] an answer of the account library is not a JSON object");
  return std::nullopt;
}

std::optional<Data::BooleanResultData> BooleanResultMaker(const std::string& message) {
  return ProcessOwnedItemData<Data::BooleanResultData>(message, [](const Json& value, Data::BooleanResultData& data) {
    data.result = value[JSON_RESULT].BoolOr(false);
  });
}

std::optional<Data::StatusResultData> StatusResultMaker(const std::string& message) {
  return ProcessOwnedItemData<Data::StatusResultData>(message, [](const Json& value, Data::StatusResultData& data) {
    // A missing status becomes -1, `UNKNOWN`. The number is not checked: 0 is `SYNC_SUCCESS`,
    // while 12 stays a value without a name.
    data.status = static_cast<Data::RequestType>(value[JSON_STATUS].IntOr(-1));
  });
}

}  // namespace KWMembership::Helper
