#include "tests/playthrough/driver/grown_up.h"

#include "engine/storage/prefs.h"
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

void StartToTheMap(Child& child) {
  child.Launch();
  if (engine::Prefs::GetInt("policy_agree") == 0) AgreeToTerms(child);
  child.WaitForScene("TitleScene");
  // A Korean device asks two more things at its first start.
  for (const char* button : {"NativeDialog/card/buttons/cancel", "confirm_btn"}) {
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
  for (const char digit : GateAnswer()) child.Tap(std::string("keys/key_") + digit);
}

void SignUp(Child& child, const std::string& email, const std::string& password) {
  child.KeepSecret(password);
  child.WaitFor("card/email");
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

}  // namespace playthrough
