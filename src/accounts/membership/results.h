#pragma once

#include <functional>
#include <string>

// The answers of the account library.
namespace KWMembership::Data {

struct TVZCallbackResult {
  // The library sets either flag.
  bool Succeeded() const { return success || isSuccess; }

  bool success = false;
  std::string accessToken;
  bool isSuccess = false;
};

struct AndroidTVZCallbackResult {};

struct BooleanResultData {
  bool result = false;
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
  RequestType status = RequestType::UNKNOWN;
  std::string identifier = "identifier";
};

template <class Result>
using Callback = std::function<void(const Result&)>;

}  // namespace KWMembership::Data
