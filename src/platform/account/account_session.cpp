#include "platform/account/account_session.h"

#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "platform/device/system_store.h"

namespace platform {

using namespace engine;

namespace {

// Answers the server's object, or one with an "error".
Task<Json> CallAccountServer(std::string action, Json body) {
  const WebRequest request{.url = Settings::Text("account_root") + "/api/v1/account/" + action,
                           .method = "POST",
                           .headers = {{"Content-Type", "application/json"}},
                           .body = body.Dump(),
                           .timeout = AccountSession::timeout};
  const WebResponse response = co_await Web::Send(request);
  const Json reply = Json::TryParse(response.body).value_or(Json());
  if (response.Ok() && reply["access_token"].IsText()) co_return reply;
  Json failure;
  failure.Set("error", response.status / 100 == 4 ? reply["error"].TextOr("unreachable") : "unreachable");
  co_return failure;
}

Task<Json> CallWithRefreshToken(const std::string& action, const Json& session) {
  return CallAccountServer(action, Json::Object({{"refresh_token", session["refresh_token"]}}));
}

}  // namespace

Json AccountSession::Stored() { return SystemStore::Read("account"); }

Task<Json> AccountSession::Authenticate(std::string action, std::string email, std::string password) {
  return CallAccountServer(std::move(action), Json::Object({{"email", email}, {"password", password}}));
}

AccountReply AccountSession::Keep(const Json& reply) {
  if (reply.Has("error")) return {.error = reply["error"].TextOr("unreachable")};
  // An answer that does not name a sign-in whole was garbled on its way. Kept, it would sign the family out.
  const bool whole = reply["user_id"].IsInteger() && reply["user_id"].Int64() > 0 && !reply["email"].TextOr().empty() &&
                     !reply["refresh_token"].TextOr().empty();
  if (!whole) return {.error = "unreachable"};
  const Json session = Json::Object(
      {{"user_id", reply["user_id"]}, {"email", reply["email"]}, {"refresh_token", reply["refresh_token"]}});
  if (session != Stored() && !SystemStore::Write("account", session)) return {.error = "not_stored"};
  return {.accessToken = reply["access_token"].Text()};
}

Task<AccountReply> AccountSession::Refresh() {
  AccountReply signedOut{.error = "signed_out"};
  const Json session = Stored();
  if (session.IsNull()) co_return signedOut;
  const Task<Json> call = CallWithRefreshToken("token", session);
  const Json reply = co_await call;
  // The parent may have signed out, or in as somebody else, while the request was under way.
  if (Stored() != session) co_return signedOut;
  if (reply["error"].TextOr() == "invalid_token") SystemStore::Remove("account");
  // A session is one account's. An answer that names another was garbled on its way and changes nothing: kept, it
  // would pass the device for that account's and take the family's progress away.
  if (!reply.Has("error") && reply["user_id"] != session["user_id"]) co_return AccountReply{.error = "unreachable"};
  co_return Keep(reply);
}

void AccountSession::SignOut() {
  CallWithRefreshToken("signout", Stored());
  SystemStore::Remove("account");
}

}  // namespace platform
