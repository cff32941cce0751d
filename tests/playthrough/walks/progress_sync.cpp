/*
 * Checks that progress is kept when a child signs in, signs out or restarts the app. One walk
 * joins what the tablet holds with what another tablet has pushed; the other takes a guest's
 * progress into a new account and finds it again after signing in and after a restart. The steps
 * also ask the server directly through ServerCopy, so they do not depend on what the app believes.
 */
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "engine/widgets/image.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough {
namespace {

using namespace engine;

constexpr auto kSyncEmail = "parent@example.com";
constexpr auto kSyncPassword = "seven sleepy seals";
constexpr auto kGuestEmail = "ana.mom@example.com";
constexpr auto kGuestPassword = "six shy shrimps";

// The same family's other tablet, which talks to the server directly.
class OtherTablet final : public ServerCopy {
 public:
  // The account and its profile are made on the server here, so this object has to exist before
  // the app signs in with the same email.
  explicit OtherTablet(Child& child) : ServerCopy(child, "signup", kSyncEmail, kSyncPassword) {
    const Json image =
        Json::Object({{"code", "zubo"}, {"src", Settings::Text("image_root") + "/api/images/img_profile_zubo/"}});
    Await(RestClient::Post(Request("profile"), Json::Object({{"name", "Mina"}, {"age", 4}, {"image", image}})));
  }

  // The progress is taken by value, because Set adds the profile's id to it.
  void Push(Json progress) { Await(RestClient::Post(Request("runningpass"), progress.Set("profile_id", ProfileId()))); }
};

void SignInFromTheMap(Child& child) {
  child.Tap("profileBtn");
  child.Tap("ActionButton");
  PassGate(child);
  SignIn(child, kSyncEmail, kSyncPassword);
}

// The other tablet won the first unit quiz, and ended before it unlocked lesson 8.
void CarryOnFromAnotherTablet(Child& child) {
  OtherTablet other(child);
  other.Push(Json::Object({{"activity", 31}, {"lesson", 7}, {"coin", 31}}));
  Prefs::SetInt("coin", 40);
  child.Launch("MainScene");
  WaitForMap(child);
  // The map is open before and after signing in. The old icon tells the two apart: once it is
  // gone, WaitForMap can only mean the new map.
  const Child::Thing guestMap = Find("profileIcon");
  SignInFromTheMap(child);
  child.WaitUntil("the map to open again", [&] { return !guestMap; });
  WaitForMap(child);
  child.Shot("signed-in");
  child.Expect(Find("profileIcon")->Get<Image>()->GetSprite().Key() != "map/guest", "the map shows the avatar");
  // Lesson 7 was already won, so lesson 8 is unlocked. The stars come from the server, and of 31
  // and 40 coins the larger number stays.
  other.ExpectOnServer(8, 31, 40);

  TapLesson(child, 8);
  child.Expect(WaitForActivity(child) == "lesson_8_0", "lesson 8 starts at its beginning");
  PlayActivity(child);
  // One more activity adds one star and one coin to 31 and 40.
  other.ExpectOnServer(8, 32, 41);
}

void ExpectFirstLessonDone(Child& child, const std::string& when) {
  child.Expect(Prefs::GetInt("lesson_star") == 5 && Prefs::GetInt("lesson") == 2, "lesson 1 is done " + when);
}

void OpenAccountSettings(Child& child) {
  WaitForMap(child);
  child.Tap("tvzBtn");
  PassGate(child);
  child.WaitForScene("ForParentScene");
  child.Tap("forparents_language");
  child.Wait(0.6);
}

// What the child earned as a guest goes with the profile that the family then makes.
void GuestJoinsAFamily(Child& child) {
  StartToTheMap(child);
  PlayLesson(child, 1);
  ExpectFirstLessonDone(child, "as a guest");
  // The number of coins depends on how the lesson was played, so it is noted here and compared on
  // the server later.
  const int coins = Prefs::GetInt("coin");

  OpenAccountSettings(child);
  child.Tap("btn_signup");
  SignUp(child, kGuestEmail, kGuestPassword);
  child.Tap("btnGo");
  child.Tap("nameField");
  child.Type("Ana");
  child.Tap("age_5");
  child.Tap("completeBtn");
  child.Tap("okBtn");
  WaitForMap(child);
  // The account exists by now, so this copy signs in, while OtherTablet signs up. The numbers are
  // lesson, stars and coins.
  ServerCopy(child, "signin", kGuestEmail, kGuestPassword).ExpectOnServer(2, 5, coins);

  OpenAccountSettings(child);
  child.Tap("btn_logout");
  child.Tap("buttons/ok");
  child.WaitFor("loginBtn");
  // With nothing left on the tablet, the progress found after the next sign-in must come from the
  // server.
  child.Expect(Prefs::GetInt("lesson_star") == 0, "the progress leaves with its account");
  child.Tap("loginBtn");
  PassGate(child);
  SignIn(child, kGuestEmail, kGuestPassword);
  WaitForMap(child);
  ExpectFirstLessonDone(child, "after signing in again");
}

void AfterARestart(Child& child) {
  StartToTheMap(child);
  ExpectFirstLessonDone(child, "after a restart");
  TapLesson(child, 2);
  child.Expect(WaitForActivity(child) == "lesson_2_0", "lesson 2 is open");
}

const Walk progressSync("progress-sync", {CarryOnFromAnotherTablet});
// AfterARestart needs the account and the finished lesson that the first step leaves behind.
const Walk guestProgress("guest-progress", {GuestJoinsAFamily, AfterARestart});

}  // namespace
}  // namespace playthrough
