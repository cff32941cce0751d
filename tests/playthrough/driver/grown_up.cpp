/*
 * Taps and types through the consent page, the parental gate and the account pages, and reads back
 * what the device and the server hold afterwards. SignUpAFamily chains the others: StartToTheMap,
 * then PassGate, then SignUp. ServerCopy bypasses the app's pages: it authenticates when it is
 * made, keeps the token, and sends it along with each later request.
 */
#include "tests/playthrough/driver/grown_up.h"

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "platform/account/account_session.h"
#include "tests/playthrough/driver/journeys.h"
#include "tests/support/gate_answer.h"

namespace playthrough {
namespace {

void FillIn(Child& child, const std::string& field, const std::string& text) {
  child.Tap(field);
  child.Type(text);
}

}  // namespace

void AgreeToTerms(Child& child) {
  for (const std::string row : {"privacy", "terms", "terms_app"}) child.Tap(row + "/check_btn");
  child.Wait(0.4);
  child.Shot("consent-given");
  child.Tap("root/ok_btn");
}

_1_Activity::Framework::Common::PathProgress ProgressInThePreferences() {
  return {.lesson = engine::Prefs::GetInt("lesson", 1),
          .stars = engine::Prefs::GetInt("lesson_star"),
          .unitQuizzes = engine::Prefs::GetInt("unitQuiz"),
          .coins = engine::Prefs::GetInt("coin")};
}

void StartToTheMap(Child& child) {
  child.Launch();
  // The consent page is expected only while the stored flag is 0, so a later launch on the same
  // preferences goes straight on to the title.
  if (engine::Prefs::GetInt("policy_agree") == 0) AgreeToTerms(child);
  child.WaitForScene("TitleScene");
  // A Korean device asks two more things at its first start.
  for (const char* button : {"NativeDialog/card/buttons/cancel", "confirm_btn"}) {
    // Neither button has to come: when the wait runs out, the start simply goes on.
    if (child.WaitAWhileFor([&] { return Child::Sees(button); }, 3)) child.Tap(button);
  }
  WaitForMap(child);
}

void SignUpAFamily(Child& child) {
  StartToTheMap(child);
  child.Tap("profileBtn");
  child.Tap("ActionButton");
  PassGate(child);
  SignUp(child, kFamilyEmail, kFamilyPassword);
  child.Tap("btnSkip");
  WaitForMap(child);
}

void PassGate(Child& child) {
  child.WaitFor("ParentalGate/card");
  child.Wait(0.1);
  child.Shot("gate");
  // The digit 7 taps "keys/key_7". The prefix has to be a std::string, as adding a char to a
  // literal would move a pointer instead.
  for (const char digit : GateAnswer()) child.Tap(std::string("keys/key_") + digit);
}

void SignUp(Child& child, const std::string& email, const std::string& password) {
  child.KeepSecret(password);
  child.WaitFor("card/email");
  // "card/email" was awaited without its page's name, so either page may be showing; the paths
  // below name the sign-up page.
  if (engine::Find("SignInPage")) child.Tap("buttons/switch");
  FillIn(child, "SignUpPage/card/email", email);
  FillIn(child, "SignUpPage/card/password", password);
  FillIn(child, "SignUpPage/card/repeat", password);
  child.Shot("sign-up");
  child.Tap("buttons/submit");
}

void SignIn(Child& child, const std::string& email, const std::string& password) {
  child.KeepSecret(password);
  FillIn(child, "SignInPage/card/email", email);
  FillIn(child, "SignInPage/card/password", password);
  child.Shot("sign-in");
  child.Tap("buttons/submit");
}

ServerCopy::ServerCopy(Child& child, const std::string& action, const std::string& email, const std::string& password)
    : _child(child) {
  // Await works through _child, which the initialiser list has already set.
  _token = Await(platform::AccountSession::Authenticate(action, email, password))["access_token"].Text();
}

engine::Json ServerCopy::Progress() {
  // Takes two requests, one after the other: the profile's id has to be known before its progress
  // can be asked for.
  return Await(engine::RestClient::Get(Request(engine::Str("runningpass?profile_id=", ProfileId()))));
}

void ServerCopy::ExpectOnServer(int lesson, int stars, int coins) {
  const engine::Json stored = Progress();
  _child.Expect(stored["lesson"] == lesson && stored["activity"] == stars && stored["coin"] == coins,
                "the server does not hold " + stored.Dump());
}

engine::WebRequest ServerCopy::Request(const std::string& resource) const {
  return {.url = engine::Settings::Text("content_root") + "/api/v1/" + resource,
          .headers = {{"Authorization", "Bearer " + _token}}};
}

int ServerCopy::ProfileId() { return Await(engine::RestClient::Get(Request("profile"))).Items().at(0)["id"].Int(); }

engine::Json ServerCopy::Await(const engine::Task<engine::Json>& call) {
  _child.WaitUntil("the server's answer", [&] { return call.Done(); });
  return call.Get();
}

}  // namespace playthrough
