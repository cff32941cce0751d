/*
 * Serves sign-up, sign-in, token refresh and sign-out, and finds the account for routes that need
 * one. Each handler reads its fields from the JSON body, calls the account store and, except for
 * sign-out, lets SessionReply turn the optional session into an answer or a refusal.
 */
#include <algorithm>

#include "local_services/routes/routes.h"

namespace local_services {
namespace {

constexpr std::size_t LongestCredential = 254;
constexpr std::size_t ShortestPassword = 8;

// Takes "a@b" but refuses "@b", "a@" and "a@b@c". The unsigned type matters: as negative chars,
// the bytes of non-ASCII letters would count as below the space.
bool LooksLikeEmail(const std::string& text) {
  const auto at = text.find('@');
  return at != std::string::npos && at > 0 && at + 1 < text.size() && at == text.rfind('@') &&
         std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' '; });
}

// The caller picks the refusal, because a missing session means a taken address in one route and a
// bad token in another.
Reply SessionReply(const std::optional<Session>& session, const Refusal& otherwise) {
  if (!session) throw otherwise;
  return Reply::Of({{"user_id", session->account.id},
                    {"email", session->account.email},
                    {"access_token", session->accessToken},
                    {"refresh_token", session->refreshToken}});
}

std::string RefreshTokenOf(const Request& request) {
  return TextField(request.JsonBody(), "refresh_token", LongestCredential);
}

std::pair<std::string, std::string> CredentialsOf(const Request& request) {
  const Json body = request.JsonBody();
  // Braces evaluate left to right, so a body without both fields is refused as "invalid_email".
  return {TextField(body, "email", LongestCredential), TextField(body, "password", LongestCredential)};
}

}  // namespace

Account RequireAccount(Context& context, const Request& request) {
  const auto account = context.accounts.OwnerOf(request.BearerToken());
  if (!account) throw Refusal(401, "invalid_token");
  return *account;
}

void AddAccountRoutes(Router& router, Context& context) {
  // The handlers keep this reference, so the context must outlive the serving of requests.
  AccountStore& accounts = context.accounts;
  router.Post("/api/v1/account/signup", [&accounts](const Request& request) {
    const auto [email, password] = CredentialsOf(request);
    // Only sign-up checks the form of the credentials; sign-in passes them on after the length
    // limit alone.
    if (!LooksLikeEmail(email)) throw Refusal(400, "invalid_email");
    if (password.size() < ShortestPassword) throw Refusal(400, "invalid_password");
    return SessionReply(accounts.SignUp(email, password), {409, "email_taken"});
  });
  router.Post("/api/v1/account/signin", [&accounts](const Request& request) {
    const auto [email, password] = CredentialsOf(request);
    return SessionReply(accounts.SignIn(email, password), {401, "wrong_credentials"});
  });
  router.Post("/api/v1/account/token", [&accounts](const Request& request) {
    return SessionReply(accounts.Refresh(RefreshTokenOf(request)), {401, "invalid_token"});
  });
  router.Post("/api/v1/account/signout", [&accounts](const Request& request) {
    accounts.SignOut(RefreshTokenOf(request));
    return Reply::Of({{"success", "ok"}});
  });
}

}  // namespace local_services
