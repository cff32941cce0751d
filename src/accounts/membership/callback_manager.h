#pragma once

#include <map>

#include "accounts/membership/results.h"

namespace KWMembership::Callback {

// Keeps each request's callback under a new identifier until the answer with that identifier arrives.
class CallbackManager final {
 public:
  // These answer the identifier.
  static std::string AddAction(Data::Callback<Data::TVZCallbackResult> callback);
  static std::string AddBooleanResultAction(Data::Callback<Data::BooleanResultData> callback);
  static std::string AddStatusResultAction(Data::Callback<Data::StatusResultData> callback);

  // Each takes the callback out of its table; empty when it is not there.
  static Data::Callback<Data::TVZCallbackResult> PopActionFromPayload(const Data::CallbackPayload& payload);
  static Data::Callback<Data::AndroidTVZCallbackResult> PopActionFromPayloadForAndroidTVZ(
      const Data::CallbackPayload& payload);
  static Data::Callback<Data::BooleanResultData> PopActionFromPayloadBooleanResult(const std::string& identifier);
  static Data::Callback<Data::StatusResultData> PopActionFromPayloadStatusResult(const std::string& identifier);

  // An answer that cannot be read is logged, without its text: that may hold a token.
  static void TVZCallback(const std::string& message);
  static void AndroidTVZCallback(const std::string& message);
  static void OnBooleanResultCallback(const std::string& message);
  static void OnStatusResultCallback(const std::string& message);

 private:
  template <class Result>
  using Table = std::map<std::string, Data::Callback<Result>>;

  inline static Table<Data::TVZCallbackResult> actions;
  inline static Table<Data::AndroidTVZCallbackResult> actionsForAndroidTVZ;
  inline static Table<Data::BooleanResultData> actionsBooleanResult;
  inline static Table<Data::StatusResultData> actionsStatusResult;
};

}  // namespace KWMembership::Callback
