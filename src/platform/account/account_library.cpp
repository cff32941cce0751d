/*
 * Shows the account pages and reports their outcome by messages to a named receiver, each carrying
 * the caller's identifier so that the answer can be matched to its call. The getters read the
 * stored session directly, while signing in, refreshing and signing out go through the credentials
 * page and AccountSession. A call that has nothing to show is answered at once, so the caller is
 * not left waiting.
 */
#include "platform/account/account_library.h"

#include "engine/assets/translations.h"
#include "platform/account/credentials_page.h"
#include "platform/account/parental_gate.h"
#include "platform/device/android.h"

namespace platform {

using namespace engine;

namespace {

// These numbers go out in the message, so the receiver depends on them.
enum LogoutStatus { kSignedOut = 0, kCancelled = 2 };

void Answer(const std::string& message, const std::string& identifier, const Json& value) {
  // The value is dumped to text first and then placed in the outer object, so the receiver parses
  // twice: status 2 arrives as the string {"status":2} inside the message.
  Android::SendMessage(AccountLibrary::kReceiverName, message,
                       Json::Object({{"identifier", identifier}, {"value", value.Dump()}}).Dump());
}

// Holds its own copy of the identifier, since it runs after the call that made it has returned.
// The outcome goes out under both success and isSuccess.
CredentialsPage::Done LoginAnswer(const std::string& identifier) {
  return [identifier](const AccountReply& reply) {
    Answer("OnTVZCallback", identifier,
           Json::Object({{"success", reply.Ok()}, {"accessToken", reply.accessToken}, {"isSuccess", reply.Ok()}}));
  };
}

Action StatusAnswer(const std::string& identifier, int status) {
  return [=] { Answer("OnStatusResult", identifier, Json::Object({{"status", status}})); };
}

}  // namespace

// Goes by the stored refresh token alone; whether it is still accepted shows at a refresh.
bool AccountLibrary::isAuthorized() { return !getRefreshToken().empty(); }

std::string AccountLibrary::getRefreshToken() { return AccountSession::Stored()["refresh_token"].TextOr(); }

std::string AccountLibrary::getUserEmail() { return AccountSession::Stored()["email"].TextOr(); }

int64_t AccountLibrary::getUserID() {
  const Json session = AccountSession::Stored();
  // A missing or non-integer id gives 0.
  return session["user_id"].IsInteger() ? session["user_id"].Int64() : 0;
}

// Only the timeout has an effect; the other arguments are accepted and ignored.
void AccountLibrary::setupSDK(const std::string&, int, int64_t timeout, bool, const std::optional<std::string>&, bool) {
  AccountSession::timeout = static_cast<float>(timeout);
}

void AccountLibrary::login(const std::string& identifier) {
  CredentialsPage::Open(CredentialsPage::Mode::SignIn, LoginAnswer(identifier));
}

void AccountLibrary::signup(const std::string& identifier) {
  CredentialsPage::Open(CredentialsPage::Mode::SignUp, LoginAnswer(identifier));
}

void AccountLibrary::profile(const std::string& identifier) {
  const auto answer = LoginAnswer(identifier);
  if (!isAuthorized()) return answer({.error = "signed_out"});
  const auto page = SystemPage::Open("AccountPage", Translations::Get("system_account"));
  page->AddText(Translations::Get("system_signed_in_as") + "\n" + getUserEmail());
  // Nothing is refreshed here, so the answer is a default reply and not the session's own.
  page->AddButtons({{"done", Translations::Get("system_done"), [answer] { answer({}); }}});
}

void AccountLibrary::fetchUserInfo(const std::string& identifier) {
  AccountSession::Refresh().Then(LoginAnswer(identifier));
}

// The flag changes nothing: either value takes the same refresh.
void AccountLibrary::performActionWithFreshTokens(const std::string& identifier, bool) { fetchUserInfo(identifier); }

void AccountLibrary::showKidsLock(const std::string& identifier) {
  const auto answer = [identifier](bool passed) {
    Answer("OnBooleanResultCallback", identifier, Json::Object({{"result", passed}}));
  };
  // A double tap must not leave a second gate behind the first.
  if (Find("ParentalGate")) return answer(false);
  ParentalGate::Open(answer);
}

void AccountLibrary::showLogoutConfirmPopupIfNeed(const std::string& identifier) {
  const Action signedOut = StatusAnswer(identifier, kSignedOut);
  if (!isAuthorized()) return signedOut();
  const auto page = SystemPage::Open("LogoutPage", Translations::Get("system_sign_out"));
  page->AddText(Translations::Get("system_sign_out_text"));
  page->AddButtons({{"cancel", Translations::Get("system_cancel"), StatusAnswer(identifier, kCancelled)},
                    {"ok", Translations::Get("system_sign_out"), [signedOut] {
                       // Signing out comes first, so that the receiver does not hear of it before
                       // it has begun.
                       AccountSession::SignOut();
                       signedOut();
                     }}});
}

}  // namespace platform
