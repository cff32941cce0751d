/*
 * Holds the plain records in which the account library's answers reach their callbacks. Defaults
 * stand for an answer that left something out, and they read as a failure or as unknown.
 */
#pragma once

#include <functional>
#include <string>

// The answers of the account library.
namespace KWMembership::Data {

struct CallbackPayload {
  std::string identifier;
  // JSON.
  std::string value;
};

struct TVZCallbackResult {
  bool Success() const { return success; }
  const std::string& AccessToken() const { return accessToken; }
  bool IsSuccess() const { return isSuccess; }
  // The library sets either flag.
  bool Succeeded() const { return success || isSuccess; }

  bool success = false;
  std::string accessToken;
  bool isSuccess = false;
};

struct AndroidTVZCallbackResult {};

struct BooleanResultData {
  bool Result() const { return result; }
  const std::string& Identifier() const { return identifier; }

  bool result = false;
  // Stays when the answer names no identifier, and matches no waiting callback.
  std::string identifier = "identifier";
};

enum class RequestType {
  UNKNOWN = -1,
  SYNC_SUCCESS,
  SYNC_FAILED,
  USER_CANCLE,
  CHECK_GEOIP,
  CHECK_AUTHORIZED,
  SIGN_UP,
  SIGN_IN,
  SIGN_OUT,
  MY_INFO,
};

struct StatusResultData {
  RequestType Status() const { return status; }
  const std::string& Identifier() const { return identifier; }

  RequestType status = RequestType::UNKNOWN;
  std::string identifier = "identifier";
};

// The result is passed by reference, so a callback that needs it later must copy it.
template <class Result>
using Callback = std::function<void(const Result&)>;

}  // namespace KWMembership::Data
