#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "engine/widgets/image.h"
#include "platform/account/account_session.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough {
namespace {

using namespace engine;

constexpr auto kSyncEmail = "parent@example.com";
constexpr auto kSyncPassword = "seven sleepy seals";

// The same family's other tablet, which talks to the server directly.
class OtherTablet final {
 public:
  explicit OtherTablet(Child& child) : _child(child) {
    _token = Await(platform::AccountSession::Authenticate("signup", kSyncEmail, kSyncPassword))["access_token"].Text();
    const Json image =
        Json::Object({{"code", "zubo"}, {"src", Settings::Text("image_root") + "/api/images/img_profile_zubo/"}});
    Await(RestClient::Post(Request("profile"), Json::Object({{"name", "Mina"}, {"age", 4}, {"image", image}})));
    _profileId = Await(RestClient::Get(Request("profile"))).Items().at(0)["id"].Int();
  }

  void Push(Json progress) { Await(RestClient::Post(Request("runningpass"), progress.Set("profile_id", _profileId))); }

  void ExpectOnServer(int lesson, int stars, int coins) {
    const Json stored = Await(RestClient::Get(Request(Str("runningpass?profile_id=", _profileId))));
    _child.Expect(stored["lesson"] == lesson && stored["activity"] == stars && stored["coin"] == coins,
                  "the server does not hold " + stored.Dump());
  }

 private:
  WebRequest Request(const std::string& resource) const {
    return {.url = Settings::Text("content_root") + "/api/v1/" + resource,
            .headers = {{"Authorization", "Bearer " + _token}}};
  }

  Json Await(const Task<Json>& call) {
    _child.WaitUntil("the server's answer", [&] { return call.Done(); });
    return call.Get();
  }

  Child& _child;
  std::string _token;
  int _profileId = 0;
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
  const Child::Thing guestMap = Find("profileIcon");
  SignInFromTheMap(child);
  child.WaitUntil("the map to open again", [&] { return !guestMap; });
  WaitForMap(child);
  child.Shot("signed-in");
  child.Expect(Find("profileIcon")->Get<Image>()->GetSprite().Key() != "map/guest", "the map shows the avatar");
  other.ExpectOnServer(8, 31, 40);

  TapLesson(child, 8);
  child.Expect(WaitForActivity(child) == "lesson_8_0", "lesson 8 starts at its beginning");
  PlayActivity(child);
  other.ExpectOnServer(8, 32, 41);
}

const Walk progressSync("progress-sync", {CarryOnFromAnotherTablet});

}  // namespace
}  // namespace playthrough
