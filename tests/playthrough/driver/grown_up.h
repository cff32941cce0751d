#pragma once

#include "engine/core/json.h"
#include "engine/web/web.h"
#include "tests/playthrough/driver/child.h"

// What a parent does for the child.
namespace playthrough {

// Launches the app as a family does, and answers what it asks on the way.
void StartToTheMap(Child& child);
// The same, and then makes this account with the default profile.
inline constexpr auto kFamilyEmail = "family@example.com";
inline constexpr auto kFamilyPassword = "four furry ferrets";
void SignUpAFamily(Child& child);

// Each waits for its page first.
void AgreeToTerms(Child& child);
void PassGate(Child& child);
// Also from the sign-in page.
void SignUp(Child& child, const std::string& email, const std::string& password);
void SignIn(Child& child, const std::string& email, const std::string& password);

// The child's progress as the preferences hold it, which is what the disk holds once a frame has ended. The app's
// own reading may first forget the progress of an account that is no longer signed in.
_1_Activity::Framework::Common::PathProgress ProgressInThePreferences();

// What the server holds for an account's first child, read as another tablet of that family would.
class ServerCopy {
 public:
  // `action` is "signin" or "signup".
  ServerCopy(Child& child, const std::string& action, const std::string& email, const std::string& password);

  // The child's "lesson", "activity" and "coin".
  engine::Json Progress();
  void ExpectOnServer(int lesson, int stars, int coins);

 protected:
  engine::WebRequest Request(const std::string& resource) const;
  int ProfileId();
  engine::Json Await(const engine::Task<engine::Json>& call);

 private:
  Child& _child;
  std::string _token;
};

}  // namespace playthrough
