#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/routines/task.h"

namespace platform {

struct AccountReply {
  bool Ok() const { return error.empty(); }

  std::string accessToken;
  // The server's reason, such as "email_taken", or "unreachable".
  std::string error;
};

// The signed-in account, and the requests that change it. Only the refresh token is stored.
class AccountSession final {
 public:
  // Null when nobody is signed in; else "user_id", "email" and "refresh_token".
  static engine::Json Stored();
  // `action` is "signin" or "signup". Nothing is stored until `Keep` is called with the reply.
  static engine::Task<engine::Json> Authenticate(std::string action, std::string email, std::string password);
  static AccountReply Keep(const engine::Json& reply);
  // Signs out when the server no longer knows the session.
  static engine::Task<AccountReply> Refresh();
  static void SignOut();

  inline static float timeout = 10;
};

}  // namespace platform
