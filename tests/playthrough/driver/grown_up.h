#pragma once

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

}  // namespace playthrough
