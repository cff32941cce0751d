/*
 * Drives the account pages and pop-ups as a parent would: a test opens one, presses and types by
 * node path, steps the frames, and then checks the answer, the stored record and the texts shown.
 * Answers come through callbacks made by Keep, which put them into an optional, so the order is
 * call, step, read. Many tests begin with SignUp and then change the stored "account" record or
 * the network, so that the next refresh is refused, garbled or cut off. The record, the
 * preferences and the reachability are shared by the managers, so the order of these steps
 * matters.
 */
#include <filesystem>

#include "accounts/membership/callback_manager.h"
#include "accounts/membership/membership_manager.h"
#include "accounts/profiles/profile_manager.h"
#include "accounts/settings_popup/settings_popup_template.h"
#include "accounts/wrapper/kw_membership_utils.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/objects/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "platform/device/system_store.h"
#include "tests/support/app_test.h"
#include "tests/support/gate_answer.h"
#include "tests/support/stub_server.h"

namespace Kestrowind::Tvz {
namespace {

using namespace engine;
using KWMembership::Callback::CallbackManager;
using Tolvenza::Tvz::KWTVZWrapper;

class MembershipTest : public AppTest {
 protected:
  // Fills in the fields in the order given and submits the page. A field that is not named keeps
  // the text it had, which the second try at signing in relies on for the address.
  void Submit(std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [name, text] : fields) {
      Press(Str("card/", name));
      // The backspaces first empty what an earlier Submit typed. They reach 30 characters, so a
      // longer text would leave a remainder in front of the new one.
      Input::FeedText(std::string(30, '\b') + text);
      Step();
    }
    Press("buttons/submit");
  }

  // Leaves the device signed in, with the answer in login. The ASSERT returns only from this
  // helper, so a test goes on even if the sign-up failed.
  void SignUp() {
    MembershipManager::Signup(Keep(login));
    Submit({{"email", "mom@example.org"}, {"password", "sea horses"}, {"repeat", "sea horses"}});
    ASSERT_TRUE(login && login->Succeeded());
  }

  // Clears the optional and returns a callback that fills it. The optional is captured by
  // reference and must outlive the callback; a second answer without a new Keep in between fails
  // the test.
  template <class Result>
  static Callback<Result> Keep(std::optional<Result>& answer) {
    answer.reset();
    return [&answer](const Result& result) {
      EXPECT_FALSE(answer) << "answered twice";
      answer = result;
    };
  }

  // Empty means not answered yet. Reading an empty one with value() throws, which fails the test
  // where an answer was due.
  std::optional<TVZCallbackResult> login;
  std::optional<BooleanResultData> gate;
  std::optional<StatusResultData> status;
};

TEST_F(MembershipTest, AParentSignsUpOutAndInAgain) {
  SignUp();
  EXPECT_FALSE(TakeLogged(login->accessToken) || TakeLogged(MembershipManager::RefreshToken()));
  EXPECT_EQ(std::filesystem::status(platform::SystemStore::PathOf("account.json")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // After the restart the sign-in has to come from what was stored, since nobody signs in again
  // before the check.
  Restart();
  EXPECT_TRUE(KWTVZWrapper::CheckLoginStatus());
  MembershipManager::ShowProfilePage(Keep(login));
  Step();
  Shot("account");
  Press("buttons/done");
  // Cancel has to come first: it must leave the session alone, so that OK still has one to end.
  for (const auto& [button, answer] :
       {std::pair("buttons/cancel", RequestType::USER_CANCLE), {"buttons/ok", RequestType::SYNC_SUCCESS}}) {
    MembershipManager::ShowLogoutConfirmPopupIfNeed(Keep(status));
    Step();
    Shot("logout");
    Press(button);
    EXPECT_EQ(status.value().status, answer);
    EXPECT_EQ(KWTVZWrapper::CheckLoginStatus(), answer == RequestType::USER_CANCLE);
  }

  MembershipManager::Login(Keep(login));
  // A wrong password keeps the page open and the callback waiting, so the next Submit corrects the
  // password only and the same Keep takes the success.
  Submit({{"email", "mom@example.org"}, {"password", "sea urchins"}});
  EXPECT_EQ(TextAt("card/problem"), "The address or the password is not right.");
  Shot("sign-in");
  Submit({{"password", "sea horses"}});
  EXPECT_TRUE(login.value().Succeeded());
  EXPECT_EQ(MembershipManager::UserEmail(), "mom@example.org");
}

TEST_F(MembershipTest, AMistypedOrCancelledSignUpSignsNobodyIn) {
  MembershipManager::Login(Keep(login));
  Press("buttons/switch");
  // The repeated password lacks one letter. The page itself reports that, and the callback stays
  // unanswered because the parent can still correct it.
  Submit({{"email", "mom@example.org"}, {"password", "sea horses"}, {"repeat", "sea hoses"}});
  Shot("sign-up");
  EXPECT_FALSE(login);
  EXPECT_NE(TextAt("card/problem"), "");
  Press("card/repeat");
  // Only backspaces are fed and nothing is submitted, so the edit alone has to clear the message.
  Input::FeedText(std::string(30, '\b'));
  Step();
  EXPECT_EQ(TextAt("card/problem"), "") << "the field that was wrong is being put right";
  EXPECT_TRUE(Find("SignUpPage/card/repeat/hint")) << "an empty field says what it wants while it has the focus";
  Press("buttons/cancel");
  // Cancelling does answer the callback, with a failure; otherwise value() would throw here.
  EXPECT_FALSE(login.value().Succeeded() || MembershipManager::IsAuthorized());
}

TEST_F(MembershipTest, OnlyTheServersRefusalEndsASession) {
  SignUp();
  Web::SetReachable(false);
  MembershipManager::PerformActionWithFreshTokens(Keep(login));
  EXPECT_FALSE(login) << "answered inside the call";
  Step(5);
  EXPECT_FALSE(login.value().Succeeded() || KWMembershipUtils::IsAuthorized());
  Web::SetReachable(true);
  // Nobody signed in again, so the session outlived the failed refresh: being offline hides it but
  // does not end it.
  EXPECT_TRUE(KWMembershipUtils::IsAuthorized());

  // Changes just the refresh token in the stored record, so that the server refuses the next
  // refresh. Unlike the lost connection above, this has to end the session.
  platform::SystemStore::Write("account", platform::SystemStore::Read("account").Set("refresh_token", "stale"));
  MembershipManager::PerformActionWithFreshTokens(Keep(login));
  Step(5);
  EXPECT_FALSE(login.value().Succeeded() || KWTVZWrapper::CheckLoginStatus());
}

// The progress on the device is the ended account's, and must not reach the next family to sign in.
TEST_F(MembershipTest, ASessionThatTheServerEndedSignsTheFamilyOut) {
  SignUp();
  Prefs::SetInt("lesson_star", 3);
  platform::SystemStore::Write("account", platform::SystemStore::Read("account").Set("refresh_token", "ended"));
  ProfileManager::Instance()->InitProfile();
  Step(20);
  EXPECT_FALSE(KWTVZWrapper::CheckLoginStatus());
  EXPECT_FALSE(ProfileManager::Instance()->GetProfile());
  EXPECT_FALSE(Prefs::HasKey("lesson_star"));
  // Without a way on of its own the caller ends in the error pop-up, not under the loading one.
  EXPECT_TRUE(Find("popup_error(Clone)"));
  EXPECT_TRUE(TakeLogged("Profile fetch failure"));
}

// A record of the sign-in that names nobody is no sign-in: what the family wins on it is its own, and the refusal of
// its token takes none of it.
TEST_F(MembershipTest, ARefusedRecordThatNamesNobodyLeavesWhatTheFamilyWon) {
  SignUp();
  platform::SystemStore::Write("account",
                               platform::SystemStore::Read("account").Set("refresh_token", "ended").Set("email", ""));
  Prefs::SetInt("lesson_star", 3);
  // The refresh is started directly, without a profile fetch around it. Its refusal removes the
  // record, but the stars stay because the record has no address.
  KWTVZWrapper::OnGetRefreshToken();
  Step(20);
  EXPECT_FALSE(platform::SystemStore::Read("account").IsObject());
  EXPECT_EQ(Prefs::GetInt("lesson_star"), 3);
}

// A refresh answered for another account, or with a sign-in that is not whole, was garbled on its way: the device
// stays the family's, signed in.
TEST_F(MembershipTest, AGarbledRefreshChangesNothing) {
  SignUp();
  const Json record = platform::SystemStore::Read("account");
  StubServer server;
  // The stub takes over only after SignUp, which needs the ordinary server to create the account.
  Settings::Set("account_root", server.Root());
  // Builds a reply that matches the stored record and then replaces one key, so each case has a
  // single thing wrong with it.
  const auto answer = [&](const char* key, Json value) {
    return Json::Object({{"user_id", record["user_id"]},
                         {"email", record["email"]},
                         {"refresh_token", record["refresh_token"]},
                         {"access_token", "fresh"}})
        .Set(key, std::move(value));
  };
  for (const Json& garbled : {answer("user_id", 9223372036854775807), answer("user_id", 0), answer("email", ""),
                              answer("refresh_token", 57), answer("refresh_token", Json())}) {
    server.Set("/api/v1/account/token", {garbled.Dump()});
    MembershipManager::PerformActionWithFreshTokens(Keep(login));
    Step(5);
    EXPECT_FALSE(login.value().Succeeded()) << garbled.Dump();
    // The whole record is compared as text, so a single field taken over from the garbled reply
    // would show.
    EXPECT_EQ(platform::SystemStore::Read("account").Dump(), record.Dump()) << garbled.Dump();
  }
  EXPECT_TRUE(KWTVZWrapper::CheckLoginStatus());
}

TEST_F(MembershipTest, ASessionThatTheServerEndedLetsTheCallerGoOn) {
  SignUp();
  platform::SystemStore::Write("account", platform::SystemStore::Read("account").Set("refresh_token", "ended"));
  bool wentOn = false;
  // Same ended session as in the test without a callback, but here the caller has a way on: it is
  // called, and neither the error pop-up nor the logged failure may appear.
  ProfileManager::Instance()->InitProfile([&] { wentOn = true; });
  Step(20);
  EXPECT_TRUE(wentOn);
  EXPECT_FALSE(Find("popup_error(Clone)"));
  EXPECT_FALSE(TakeLogged("Profile fetch failure"));
}

TEST_F(MembershipTest, ANewProfileLeadsHomeAndBringsItsProgressBack) {
  SignUp();
  const auto profiles = ProfileManager::Instance();
  profiles->SetDefaultProfile();
  ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "MainScene"; }));
  profiles->UpdateProfile("Mina", 5, 1);
  Step(10);
  Prefs::SetInt("coin", 9);
  profiles->InitProfile();
  Step(20);

  // With the local value gone, the 9 checked below can only be brought back by the second
  // InitProfile, from what was saved before.
  Prefs::DeleteKey("coin");
  profiles->InitProfile();
  Step(20);
  EXPECT_EQ(Prefs::GetInt("coin"), 9);
  EXPECT_EQ(profiles->GetProfile().value().name, "Mina");
  EXPECT_EQ(profiles->GetProfile()->image.src, services.Root() + "/api/images/img_profile_mom/");
}

TEST_F(MembershipTest, TheGateOpensForTheAnswersButNotForTappingAround) {
  RandomSource fingers(7);
  for (int visit = 0; visit < 40; ++visit) {
    // Random keys are pressed until the gate answers, and on all 40 visits that answer has to be a
    // refusal. The fixed seed repeats the same taps on every run.
    MembershipManager::ShowKidsLock(Keep(gate));
    while (!gate) Press(Str("keys/key_", fingers.Range(0, 10)));
    ASSERT_FALSE(gate->result);
  }
  MembershipManager::ShowKidsLock(Keep(gate));
  Press("keys/key_1");
  // The erased 1 must not count, or the right digits after it would make a wrong entry.
  Press("buttons/erase");
  for (const char digit : GateAnswer()) Press(Str("keys/key_", digit));
  EXPECT_TRUE(gate.value().result);
}

TEST_F(MembershipTest, AnAnswerReachesOnlyItsOwnCallbackAndOnlyOnce) {
  std::optional<StatusResultData> other;
  // Registered first and never addressed, so an answer handed to the wrong callback would show up
  // here.
  CallbackManager::AddStatusResultAction(Keep(other));
  const std::string id = CallbackManager::AddStatusResultAction(Keep(status));
  // Puts the real identifier in place of ID. The text with "ID!" thus carries the identifier plus
  // one character, which must not match.
  const auto send = [&](const std::string& text) { CallbackManager::OnStatusResultCallback(Replace(text, "ID", id)); };

  for (const char* dropped : {"", "{", "not JSON", R"({"identifier": "ID"})", R"({"value": "{}", "x": 1})",
                              R"({"identifier": "ID", "value": "[]"})", R"({"identifier": "ID!", "value": "{}"})"}) {
    send(dropped);
    EXPECT_FALSE(status) << dropped;
  }
  // Between them these two messages must give exactly one answer: none would make value() throw,
  // and two would trip the check in Keep.
  send(R"({"identifier": "ID", "x": 1})");
  send(R"({"identifier": "ID", "value": "{\"status\": 0}"})");
  EXPECT_EQ(status.value().status, RequestType::UNKNOWN);
  EXPECT_FALSE(other);
}

TEST_F(MembershipTest, TheSettingsPopupFollowsTheAccountWhenTheAppReturns) {
  Instantiate(Template{"KWTVZInfoPopup", BuildSettingsPopup});
  Step();
  // Pausing and resuming is what makes the open pop-up look at the account again; signing in
  // behind it is not enough for this test.
  const auto resume = [this] {
    app->SetPaused(true);
    app->SetPaused(false);
    Step();
  };
  // All four nodes are checked here and in the opposite case below, so a pop-up that switched only
  // half of its groups satisfies neither.
  const auto signedInGroups = [] {
    return Find("group_login") && Find("btn_logout") && !Find("group_logout") && !Find("btn_terms");
  };
  const auto signedOutGroups = [] {
    return !Find("group_login") && !Find("btn_logout") && Find("group_logout") && Find("btn_terms");
  };
  EXPECT_TRUE(signedOutGroups());

  SignUp();  // as on the account library's own page
  resume();
  EXPECT_TRUE(signedInGroups());
  EXPECT_EQ(TextAt("btn_myinfo/txt_id"), "mom@example.org");

  Web::SetReachable(false);
  resume();
  EXPECT_TRUE(signedOutGroups()) << "offline, nobody counts as signed in";
}

}  // namespace
}  // namespace Kestrowind::Tvz
