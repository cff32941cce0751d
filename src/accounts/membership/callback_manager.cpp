#include "accounts/membership/callback_manager.h"

#include "accounts/membership/result_makers.h"
#include "engine/core/log.h"
#include "platform/device/android.h"

namespace KWMembership::Callback {

using engine::Json;

namespace {

std::string AddTo(auto& table, auto callback) {
  return table.emplace(platform::NewGuid(), std::move(callback)).first->first;
}

// Taking a callback out of its table is what makes it run at most once.
template <class Result>
Data::Callback<Result> PopAction(std::map<std::string, Data::Callback<Result>>& table, const std::string& identifier) {
  auto entry = table.extract(identifier);
  return entry ? std::move(entry.mapped()) : nullptr;
}

void AnswerPayload(auto& table, const std::string& message, auto readResult) {
  const auto payload = Helper::ReadAnswerObject(message);
  if (!payload) return;
  const auto callback = PopAction(table, (*payload)[Helper::JsonConstant::JSON_IDENTIFIER].TextOr());
  const auto value = Helper::ReadAnswerObject((*payload)[Helper::JsonConstant::JSON_VALUE].TextOr());
  if (callback && value) callback(readResult(*value));
}

void AnswerData(auto& table, const auto& data) {
  if (!data) return;
  if (const auto callback = PopAction(table, data->identifier)) callback(*data);
}

}  // namespace

std::string CallbackManager::AddAction(Data::Callback<Data::TVZCallbackResult> callback) {
  return AddTo(actions, std::move(callback));
}

std::string CallbackManager::AddBooleanResultAction(Data::Callback<Data::BooleanResultData> callback) {
  return AddTo(actionsBooleanResult, std::move(callback));
}

std::string CallbackManager::AddStatusResultAction(Data::Callback<Data::StatusResultData> callback) {
  return AddTo(actionsStatusResult, std::move(callback));
}

void CallbackManager::TVZCallback(const std::string& message) {
  engine::Log::Debug("TVZCallback");
  AnswerPayload(actions, message, [](const Json& value) {
    return Data::TVZCallbackResult{value["success"].BoolOr(false), value["accessToken"].TextOr(),
                                   value["isSuccess"].BoolOr(false)};
  });
}

void CallbackManager::AndroidTVZCallback(const std::string& message) {
  engine::Log::Debug("AndroidTVZCallback");
  AnswerPayload(actionsForAndroidTVZ, message, [](const Json&) { return Data::AndroidTVZCallbackResult(); });
}

void CallbackManager::OnBooleanResultCallback(const std::string& message) {
  AnswerData(actionsBooleanResult, Helper::BooleanResultMaker(message));
}

void CallbackManager::OnStatusResultCallback(const std::string& message) {
  AnswerData(actionsStatusResult, Helper::StatusResultMaker(message));
}

}  // namespace KWMembership::Callback
