/*
 * Matches the account library's answers to the callbacks that wait for them. A request stores its
 * callback under a fresh identifier, which travels to the library and comes back inside the
 * answer. The answer handlers read the message, take the callback out of the table for its result
 * type and run it with the result. Each result type has its own static table, so an identifier is
 * only found through the handler of its own kind.
 */
#include "accounts/membership/callback_manager.h"

#include "accounts/membership/result_makers.h"
#include "engine/core/log.h"
#include "platform/device/android.h"

namespace KWMembership::Callback {

using engine::Json;

namespace {

// `emplace` answers an iterator and a flag; the iterator's key is the new identifier, which is
// returned as a copy.
std::string AddTo(auto& table, auto callback) {
  return table.emplace(platform::NewGuid(), std::move(callback)).first->first;
}

// Taking a callback out of its table is what makes it run at most once.
template <class Result>
Data::Callback<Result> PopAction(std::map<std::string, Data::Callback<Result>>& table, const std::string& identifier) {
  // `extract` gives an empty node for an unknown or already used identifier, and that becomes an
  // empty callback. The entry is gone before the callback runs, so a callback may add new requests
  // to the same table.
  auto entry = table.extract(identifier);
  return entry ? std::move(entry.mapped()) : nullptr;
}

// The value is JSON held as text inside the outer JSON, so it is parsed twice. From
// {"identifier":"a1","value":"{\"success\":true}"} the first pass gives a1 and the inner text, the
// second gives success.
void AnswerPayload(auto pop, const std::string& message, auto readResult) {
  const auto json = Helper::ReadAnswerObject(message);
  if (!json) return;
  const Data::CallbackPayload payload{(*json)[Helper::JsonConstant::JSON_IDENTIFIER].TextOr(),
                                      (*json)[Helper::JsonConstant::JSON_VALUE].TextOr()};
  const auto callback = pop(payload);
  const auto value = Helper::ReadAnswerObject(payload.value);
  if (callback && value) callback(readResult(*value));
}

// An answer that named no identifier still carries the default of its result type, which matches
// no generated one, so `pop` gives an empty callback.
void AnswerData(auto pop, const auto& data) {
  if (!data) return;
  if (const auto callback = pop(data->identifier)) callback(*data);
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

Data::Callback<Data::TVZCallbackResult> CallbackManager::PopActionFromPayload(const Data::CallbackPayload& payload) {
  return PopAction(actions, payload.identifier);
}

Data::Callback<Data::AndroidTVZCallbackResult> CallbackManager::PopActionFromPayloadForAndroidTVZ(
    const Data::CallbackPayload& payload) {
  return PopAction(actionsForAndroidTVZ, payload.identifier);
}

Data::Callback<Data::BooleanResultData> CallbackManager::PopActionFromPayloadBooleanResult(
    const std::string& identifier) {
  return PopAction(actionsBooleanResult, identifier);
}

Data::Callback<Data::StatusResultData> CallbackManager::PopActionFromPayloadStatusResult(
    const std::string& identifier) {
  return PopAction(actionsStatusResult, identifier);
}

void CallbackManager::TVZCallback(const std::string& message) {
  engine::Log::Debug("TVZCallback");
  // Fields missing from the value count as false or as empty text, so an answer without either
  // flag reads as a failure.
  AnswerPayload(PopActionFromPayload, message, [](const Json& value) {
    return Data::TVZCallbackResult{value["success"].BoolOr(false), value["accessToken"].TextOr(),
                                   value["isSuccess"].BoolOr(false)};
  });
}

void CallbackManager::AndroidTVZCallback(const std::string& message) {
  engine::Log::Debug("AndroidTVZCallback");
  // This result has no fields; the value must still be a JSON object for the callback to run.
  AnswerPayload(PopActionFromPayloadForAndroidTVZ, message,
                [](const Json&) { return Data::AndroidTVZCallbackResult(); });
}

void CallbackManager::OnBooleanResultCallback(const std::string& message) {
  AnswerData(PopActionFromPayloadBooleanResult, Helper::BooleanResultMaker(message));
}

void CallbackManager::OnStatusResultCallback(const std::string& message) {
  AnswerData(PopActionFromPayloadStatusResult, Helper::StatusResultMaker(message));
}

}  // namespace KWMembership::Callback
