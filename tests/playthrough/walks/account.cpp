/*
 * Plays the grown-ups' side of the app by touch: signing up, in and out, the profile form, the
 * parents' area and its settings. Two walks are registered at the points where their lives are
 * complete, and the lives of a walk build on each other through the device's stored data and the
 * accounts on the server. The checks read the preferences, the profile and the sign-in state
 * directly, mostly to see that progress follows its account and never reaches another family.
 * Small helpers each begin and end on a known screen, so they can be chained.
 */
#include "accounts/profiles/profile_manager.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/assets/translations.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/runtime/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "foundation/sound/kw_sound_manager.h"
#include "platform/account/account_session.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::account {
namespace {

using namespace engine;

// Each address must be signed up before a later life signs in with it: FirstFamily makes the first
// account, SecondFamily the second.
constexpr auto kFirstEmail = "mina.mom@example.com";
constexpr auto kSecondEmail = "leo.dad@example.com";
constexpr auto kPassword = "nine purple puffins";

// A missing profile is compared as an empty one, so it fails the check instead of stopping the
// walk. The message gives names alone: if both are equal, it is the age or the avatar that
// differs.
void ExpectProfile(Child& child, const std::string& name, int age, const std::string& avatar) {
  const Profile profile = ProfileManager::Instance()->GetProfile().value_or(Profile());
  child.Expect(profile.name == name && profile.age == age && profile.image.code == avatar,
               Str("the profile is ", name, ", not ", profile.name));
}

// Starts from the map. The scene gets a second to settle before its shape is read; an aspect below
// 1 means higher than wide.
void OpenParentsArea(Child& child) {
  WaitForMap(child);
  child.Tap("tvzBtn");
  PassGate(child);
  child.WaitForScene("ForParentScene");
  child.Wait(1);
  child.Expect(Screen::Aspect() < 1, "the parents' area is upright");
}

void GoHome(Child& child) {
  child.Tap("HomeBtn");
  WaitForMap(child);
  child.Expect(Screen::Aspect() > 1, "the map lies on its side again");
}

// Needs a screen with loginBtn, which the login scene offers as well as the parents' area. It
// stops at the welcome, where the caller chooses btnGo for a profile or btnSkip for none.
void SignUpFromTheParentsArea(Child& child, const std::string& email) {
  child.Tap("loginBtn");
  PassGate(child);
  SignUp(child, email, kPassword);
  child.WaitFor("btnGo");
  child.Wait(1);
  child.Shot("welcome");
}

void SaveProfile(Child& child) {
  child.Wait(0.5);
  child.Shot("profile-form");
  child.Tap("completeBtn");
  child.WaitFor("okBtn");
  child.Wait(1);
  child.Shot("profile-result");
  child.Tap("okBtn");
  WaitForMap(child);
}

// Starts at the welcome and ends on the map. The avatars expected here follow from the number of
// taps on nextBtn, one when creating and six when editing, so a change in the order of the
// pictures changes them too.
void CreateAndEditAProfile(Child& child) {
  child.Tap("btnGo");
  child.Tap("nameField");
  child.Type("민아");
  // Only a clumsy child tries to finish too early; the form must then stay open, as the taps below
  // go on in it.
  if (child.IsClumsy()) {
    child.Tap("completeBtn");
    child.Wait(1);
    child.Expect(!ProfileManager::Instance()->GetProfile(), "a profile without an age is not saved");
  }
  child.Tap("age_4");
  child.Tap("nextBtn");
  SaveProfile(child);
  ExpectProfile(child, "민아", 4, "mom");

  child.Tap("profileBtn");
  PassGate(child);
  child.Tap("editBtn");
  child.Wait(0.5);
  child.Shot("profile-edit");
  child.Tap("nameLine");
  child.Tap("nameField");
  // Removes the last syllable as a whole: 민아 becomes 민, and the next line makes it 민지.
  child.PressKey(Key::Backspace);
  child.Type("지");
  child.Tap("age_6");
  for (int taps = 0; taps < 6; ++taps) child.Tap("nextBtn");
  SaveProfile(child);
  ExpectProfile(child, "민지", 6, "zubo");
}

// Plays the first activity, waits for the following one and leaves that unplayed, so that exactly
// one star and one coin are won. FirstFamily checks for these numbers.
void WinOneActivity(Child& child) {
  TapLesson(child, 1);
  WaitForActivity(child);
  PlayActivity(child);
  WaitForActivity(child);
  child.Tap("backBtn");
  child.Tap("ActionButton");
  WaitForMap(child);
}

// Starts from the map, signed in, and ends in the parents' area with loginBtn showing, from where
// the callers sign in or up again.
void LogOut(Child& child) {
  OpenParentsArea(child);
  child.Shot("parents-signed-in");
  child.Tap("logoutBtn");
  child.Tap("buttons/ok");
  child.WaitFor("loginBtn");
  child.Wait(0.5);
  child.Expect(Prefs::GetInt("lesson_star") == 0, "the progress leaves with its account");
}

void FirstFamily(Child& child) {
  StartToTheMap(child);
  OpenParentsArea(child);
  child.Shot("parents");
  SignUpFromTheParentsArea(child, kFirstEmail);
  CreateAndEditAProfile(child);
  WinOneActivity(child);
  LogOut(child);

  child.Tap("loginBtn");
  PassGate(child);
  SignIn(child, kFirstEmail, kPassword);
  child.WaitFor("TvzNameField");
  // LogOut has just found no stars on the device, so this one can only have come with the sign-in.
  child.Expect(Prefs::GetInt("lesson_star") == 1 && Prefs::GetInt("coin") == 1, "the progress comes back with it");
  // The life ends signed in, which SecondFamily needs for its first profile check and its logout.
  GoHome(child);
}

// The field must exist, as the result of Find is used unchecked; callers first wait for a part of
// the form.
std::string Typed(const std::string& field) { return Find(field)->Get<InputField>()->GetText(); }

// A parent who began to sign in and then chose to make an account, and back, keeps what was typed.
void ChangeMindOnTheForms(Child& child, const std::string& email) {
  child.KeepSecret(kPassword);
  child.Tap("loginBtn");
  PassGate(child);
  child.Tap("SignInPage/card/email");
  child.Type(email);
  child.Tap("SignInPage/card/password");
  child.Type(kPassword);
  child.Tap("buttons/switch");
  child.WaitFor("SignUpPage/card/repeat");
  child.Expect(Typed("SignUpPage/card/email") == email && Typed("SignUpPage/card/password") == kPassword,
               "the sign-up form holds what was typed on the sign-in form");
  child.Expect(!Child::Sees(Find("SignUpPage/card/email/hint")) && !Child::Sees(Find("SignUpPage/card/password/hint")),
               "a field that holds text hides its hint");
  child.Tap("buttons/switch");
  child.WaitFor("SignInPage/card/email");
  child.Expect(Typed("SignInPage/card/email") == email && Typed("SignInPage/card/password") == kPassword,
               "the sign-in form holds what was typed on the sign-up form");
  child.Tap("buttons/switch");
  child.WaitFor("SignUpPage/card/repeat");
  child.Shot("sign-up-carried-over");
  // Only the e-mail and the password are carried between the forms. A repeat filled in by the app
  // would no longer catch a mistyped password.
  child.Expect(Typed("SignUpPage/card/repeat").empty(), "the repeated password is typed afresh");
  // No field is tapped first: the walk counts on the form having put the focus on the repeated
  // password.
  child.Type(kPassword);
  child.Tap("buttons/submit");
  child.WaitFor("btnGo");
}

// Begins with the first family still signed in, so the first check also shows that its profile
// outlives a restart.
void SecondFamily(Child& child) {
  StartToTheMap(child);
  ExpectProfile(child, "민지", 6, "zubo");
  LogOut(child);
  ChangeMindOnTheForms(child, kSecondEmail);
  child.Tap("btnSkip");
  WaitForMap(child);
  // Skipping the welcome must give the default profile, not the 민지 that was on the device a moment
  // ago.
  ExpectProfile(child, "gubble fin", 3, "default");
  child.Expect(Prefs::GetInt("lesson_star") == 0 && Prefs::GetInt("coin") == 0, "the second family starts afresh");
}

// Both answers lead to the login scene. After a cancel the app goes on to the map by itself, as
// the account is still signed in; after OK it stays there until homeBtn is tapped.
void AnswerLogoutInThePopup(Child& child, const std::string& button) {
  OpenParentsArea(child);
  child.Tap("forparents_language");
  child.Wait(0.6);
  child.Shot("settings-signed-in");
  child.Tap("btn_logout");
  child.Tap(button);
  child.WaitForScene("LoginScene");
}

// Neither a cancelled logout nor a dropped connection may cost progress.
void Mishaps(Child& child) {
  // Written straight into the preferences, to have progress at stake without playing for it.
  Prefs::SetInt("lesson_star", 2);
  StartToTheMap(child);
  AnswerLogoutInThePopup(child, "buttons/cancel");
  WaitForMap(child);
  child.Expect(Prefs::GetInt("lesson_star") == 2, "a cancelled logout keeps the progress");
  AnswerLogoutInThePopup(child, "buttons/ok");
  child.Expect(Prefs::GetInt("lesson_star") == 0, "a logout clears it");
  child.Wait(1);
  child.Shot("login");
  child.Tap("homeBtn");
  WaitForMap(child);

  // Nobody is signed in now, so these stars are a guest's, and being sent to the login scene must
  // not clear them.
  Prefs::SetInt("lesson_star", 3);
  Web::SetReachable(false);
  child.Tap("libraryBtn");
  child.Tap("buttons/ok");
  // The connection is back before the message is closed, so the login scene opens with the
  // services in reach.
  Web::SetReachable(true);
  child.Wait(0.5);
  child.Tap("ActionButton");
  child.WaitForScene("LoginScene");
  child.Wait(1);
  child.Expect(Prefs::GetInt("lesson_star") == 3, "a guest keeps the progress");
  child.Tap("loginBtn");
  PassGate(child);
  // Leaves the first family signed in with stars, which SessionEndedOnTheLoginScene requires at
  // its start.
  SignIn(child, kFirstEmail, kPassword);
  WaitForMap(child);
}

// The first tap on refreshBtn must leave the scene in place, as the second tap needs the button
// again.
void Offline(Child& child) {
  child.Launch("NetworkScene");
  Web::SetReachable(false);
  child.Tap("refreshBtn");
  child.Wait(1);
  child.Shot("offline");
  Web::SetReachable(true);
  child.Tap("refreshBtn");
  WaitForMap(child);
}

// Signs the device's session out on the server, as the family's other tablet or an expiry would.
void EndTheSessionOnTheServer(Child& child) {
  // Needs a signed-in device, since the token comes from its stored record.
  const Json body = Json::Object({{"refresh_token", platform::AccountSession::Stored()["refresh_token"]}});
  // Posted directly and not through the app's own logout, so the device keeps its record and still
  // believes that it is signed in.
  const auto ended = RestClient::Post({.url = Settings::Text("account_root") + "/api/v1/account/signout"}, body);
  child.WaitUntil("the server's answer", [&] { return ended.Done(); });
}

// The login scene, still signed in on the device, hears on the way that the server has ended the sign-in.
void SessionEndedOnTheLoginScene(Child& child) {
  StartToTheMap(child);
  child.Expect(Tolvenza::Tvz::KWTVZWrapper::CheckLoginStatus() && Prefs::GetInt("lesson_star") > 0,
               "the family is signed in");
  EndTheSessionOnTheServer(child);
  // Allowed before the launch, because the message is logged while the scene opens.
  child.AllowLog("Profile fetch failure code: 402 the sign-in has ended");
  child.Launch("LoginScene");
  child.WaitFor("popup_error(Clone)");
  child.Tap("ActionButton");
  child.WaitFor("loginBtn");
  child.Expect(Prefs::GetInt("lesson_star") == 0 && Prefs::GetInt("coin") == 0, "the progress went with the sign-in");
}

// The title hears it at the start; the next family to sign in gets none of the first one's progress.
void SessionEndedAtTheStart(Child& child) {
  child.Launch("LoginScene");
  child.Tap("loginBtn");
  PassGate(child);
  SignIn(child, kSecondEmail, kPassword);
  WaitForMap(child);
  // Gives the second account something to lose; with no stars the last check would prove nothing.
  Prefs::SetInt("lesson_star", 4);
  EndTheSessionOnTheServer(child);
  // Here the map must be reached with no error to close, unlike on the login scene. The life ends
  // signed out, as RecordOfTheSignInLost needs for its first tap on loginBtn.
  StartToTheMap(child);
  child.Expect(!Tolvenza::Tvz::KWTVZWrapper::CheckLoginStatus(), "the family plays signed out");
  child.Expect(Prefs::GetInt("lesson_star") == 0, "the progress went with the sign-in");
}

// A record of the sign-in that is gone or damaged signs the family out, by whatever road: the account's progress goes
// with it, and the next account to sign in gets none of it.
void RecordOfTheSignInLost(Child& child) {
  // The first two records are valid JSON that lacks a usable field, the third breaks off in the
  // middle and cannot be parsed, and the last is no file at all.
  const struct {
    const char* what;
    std::function<void(const std::string&)> spoil;
  } losses[] = {
      {"a user id of 0", [](const std::string& path) { Files::Write(path, R"({"user_id": 0, "email": "a@b.c"})"); }},
      {"no e-mail", [](const std::string& path) { Files::Write(path, R"({"user_id": 1, "refresh_token": "x"})"); }},
      {"a damaged record", [](const std::string& path) { Files::Write(path, "{\"user_id\": "); }},
      {"no record", [](const std::string& path) { Files::Remove(path); }},
  };
  child.AllowLog("account.json is damaged");
  for (const auto& [what, spoil] : losses) {
    child.Launch("LoginScene");
    child.Tap("loginBtn");
    PassGate(child);
    SignIn(child, kFirstEmail, kPassword);
    WaitForMap(child);
    // The round before left no stars on the device, so this also shows that the server still holds
    // them. Without it, the zero expected below could be there from the beginning.
    child.Expect(Prefs::GetInt("lesson_star") > 0, "the first family's progress is on the device");
    // The record is spoilt between two runs, so the app meets it at its next start.
    child.Reopen([&](EngineOptions& options) { spoil(options.dataDir + "/system/account.json"); });
    StartToTheMap(child);
    child.Expect(!Tolvenza::Tvz::KWTVZWrapper::CheckLoginStatus(), Str("the family plays signed out after ", what));
    child.Expect(Prefs::GetInt("lesson_star") == 0 && Prefs::GetInt("coin") == 0,
                 Str("the progress went with the sign-in after ", what));
    child.Reopen([](EngineOptions&) {});
  }
  // A new account has nothing of its own on the server, so any star or coin found below would be
  // left over from the first family.
  child.Launch("LoginScene");
  SignUpFromTheParentsArea(child, "third.family@example.com");
  child.Tap("btnSkip");
  WaitForMap(child);
  child.Expect(Prefs::GetInt("lesson_star") == 0 && Prefs::GetInt("coin") == 0,
               "the next family to sign in gets none of the first one's progress");
}

// The order matters: each life takes up the accounts, the sign-in and the progress that the ones
// before it left.
const Walk walk("account", {FirstFamily, SecondFamily, Mishaps, Offline, SessionEndedOnTheLoginScene,
                            SessionEndedAtTheStart, RecordOfTheSignInLost});

void ExpectQuietAndSpanish(Child& child) {
  // Counted before the taps that open the parents' area: with effects on, those would raise the
  // number. The function starts on the map and ends in that area.
  const int clicks = child.TimesHeard("btn");
  OpenParentsArea(child);
  child.Expect(child.TimesHeard("btn") == clicks && Kestrowind::Util::KWSoundManager::Instance()->GetNameBGM().empty(),
               "music and effects are off");
  child.Expect(Find("NavigationBar/title")->Get<Text>()->GetText() == "Para las familias", "texts are in Spanish");
  child.Shot("parents-spanish");
}

void ChangeSettings(Child& child) {
  StartToTheMap(child);
  OpenParentsArea(child);
  child.Tap("forparents_music/switch");
  child.Tap("forparents_effects/switch");
  child.Tap("forparents_language");
  child.Wait(0.6);
  child.Shot("settings");
  child.Tap("language_dropdown");
  child.Wait(0.3);
  child.Shot("languages");
  // The entry is chosen by its position, so this must follow if the list of languages changes; the
  // checks expect it to be Spanish.
  child.Tap(Find("Dropdown List/Viewport/Content")->Child(3));
  child.Tap("btn_close");
  GoHome(child);
  ExpectQuietAndSpanish(child);
}

// Changes no setting itself: what it finds can only come from the storage that ChangeSettings
// left.
void FindSettingsKept(Child& child) {
  StartToTheMap(child);
  ExpectQuietAndSpanish(child);

  // Opening the pop-up and choosing nothing leaves the texts as they were.
  child.Tap("forparents_language");
  child.Wait(0.6);
  child.Tap("btn_close");
  child.Expect(Translations::Language() == "Spanish", "the texts return to the contents language");
  // Static, because the listener stays registered after this function has returned and still
  // writes here.
  static std::string opened;
  Application::UrlOpened().AddListener([](const std::string& url) { opened = url; });
  ScrollTo(child, Find("open_source_license"));
  child.Tap("open_source_license");
  PassGate(child);
  child.WaitUntil("the licences", [] { return opened.ends_with("/licenses"); });
  GoHome(child);

  // Collects the key of each clip played, with a space between them. One key with /es/ is enough,
  // but a single one with /en/ fails the check.
  static std::string greeting;
  AudioSource::Played().AddListener([](const AudioClip& clip) { greeting += clip.Key() + " "; });
  PlayLesson(child, 1);
  child.Expect(Contains(greeting, "/es/") && !Contains(greeting, "/en/"), "instructions are in Spanish");
}

const Walk parents("parents-area", {ChangeSettings, FindSettingsKept});

}  // namespace
}  // namespace playthrough::account
