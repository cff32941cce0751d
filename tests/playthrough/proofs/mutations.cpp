#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "accounts/membership/membership_manager.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "lessons/progress/activity_progress_manager.h"
#include "platform/account/account_session.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"
#include "tests/playthrough/proofs/mutator.h"

// Each trial spoils replies, stored files and the launch link, and goes as far as it then can. It may end in
// any error, but not in a crash or a hang; and with the spoiling over, the app must start and play again.
namespace playthrough::mutations {
namespace {

using namespace engine;
using _1_Activity::Framework::Common::PathProgress;
using Kestrowind::Tvz::MembershipManager;
using Tolvenza::Tvz::KWTVZWrapper;
namespace fs = std::filesystem;

constexpr auto kLink = "gubblefin://open?action=loginpopup&amp;a=%41+b";
constexpr auto kEvent =
    R"([{"event_id": "e", "start_date": "20200101000000", "end_date": "29990101000000", "language": ["en"],
  "url": "gubblefin://open?a=1", "expose": {"type": "other", "value": 1}, "condition": {"restricted_country": ["XX"]},
  "dialog": {"type": "alert", "title": "News", "message": "Hello"}}])";

void PlayOnPath(Child& child, const std::string& walk) {
  OpenOnPath(child, walk);
  PlayActivity(child);
}

void StartWithAnEvent(Child& child) {
  Files::Write(Application::PersistentDataPath() + "/services/events.json", kEvent);
  Time::SetCalendar(Time::Calendar() + std::chrono::hours(3));
  StartToTheMap(child);
  child.Tap("buttons/ok");
  TapLesson(child, 1);
  WaitForActivity(child);
  PlayActivity(child);
}

void SignInAndEdit(Child& child) {
  Files::Remove(Application::PersistentDataPath() + "/system/account.json");
  child.Launch("LoginScene");
  child.Tap("loginBtn");
  PassGate(child);
  SignIn(child, kFamilyEmail, kFamilyPassword);
  WaitForMap(child);
  child.Tap("profileBtn");
  PassGate(child);
  child.Tap("completeBtn");
  child.WaitFor("okBtn");
}

// As the app reads it.
PathProgress StoredProgress() {
  return _1_Activity::Framework::Common::ActivityProgressManager::Instance()->GetProgress();
}

bool NoLess(const PathProgress& progress, const PathProgress& than) {
  return progress.lesson >= than.lesson && progress.stars >= than.stars && progress.coins >= than.coins;
}

// The family's progress as the server holds it.
PathProgress ServerProgress(Child& child) {
  const Json onServer = ServerCopy(child, "signin", kFamilyEmail, kFamilyPassword).Progress();
  return {.lesson = onServer["lesson"].IntOr(1),
          .stars = onServer["activity"].IntOr(0),
          .coins = onServer["coin"].IntOr(0)};
}

// Watches, as the frames go by, whose progress the device holds: at first the account's, or else a guest's. Once
// the account is no longer signed in, its progress must go: the preferences come to hold none. What a guest
// then wins is the guest's own, and stays. Progress that spoilt preferences left with no owner that can be read
// is nobody's until something is won or brought from the server: signed in or not, it may stay, as a guest's,
// or go whole, as the account's.
class SignOutWatch final {
 public:
  SignOutWatch(Child& child, bool accountsAtFirst, bool ownerless = false)
      : _child(child), _accountGone(!accountsAtFirst), _forgotten(!accountsAtFirst), _ownerless(ownerless) {
    _guest = ProgressInThePreferences();
    Look();
    // The record of the sign-in is read from its file: a sixth of a second apart is often enough, as what
    // is looked for lasts at least until the next win.
    child.afterFrame = [this, frame = 0]() mutable {
      if (++frame % 10 == 0) Look();
    };
  }
  ~SignOutWatch() { _child.afterFrame = nullptr; }
  SignOutWatch(const SignOutWatch&) = delete;
  SignOutWatch& operator=(const SignOutWatch&) = delete;

  // Whether the account was not signed in at some moment: its progress then went, and comes back only from the server.
  bool AccountWentAway() const { return _wentAway; }

  // On the map, where the app has read the progress.
  void ExpectNothingOfTheAccountLeft(const std::string& when) {
    Look();
    const PathProgress now = ProgressInThePreferences();
    _child.Expect(!_accountGone || _forgotten,
                  Str("none of the progress of the account that is no longer signed in is left ", when, ": stars ",
                      now.stars, ", coins ", now.coins, ", lesson ", now.lesson));
  }

 private:
  void Look() {
    _wentAway |= !KWTVZWrapper::CheckLoginStatus();
    if (_ownerless) {
      const PathProgress now = ProgressInThePreferences();
      if (now == _guest) return;
      // Gone whole, or become somebody's: from here on it is watched as any progress is.
      _ownerless = false;
      if (now == PathProgress{}) _guest = now;
    }
    if (KWTVZWrapper::CheckLoginStatus()) {
      // A guest who signs in takes the progress along.
      _accountGone = _forgotten = false;
      return;
    }
    const PathProgress now = ProgressInThePreferences();
    if (!_accountGone) {
      _accountGone = true;
      _forgotten = false;
    }
    if (!_forgotten) {
      _forgotten = now == PathProgress{};
      _guest = now;
      return;
    }
    _child.Expect(NoLess(now, _guest), Str("the guest keeps its own progress: stars ", _guest.stars, " then ",
                                           now.stars, ", coins ", _guest.coins, " then ", now.coins));
    _guest = now;
  }

  Child& _child;
  bool _wentAway = false;
  bool _accountGone;
  bool _forgotten;
  bool _ownerless;
  PathProgress _guest;
};

// No progress is lower than `before`; or, when the account was signed out meanwhile (the server ended a sign-in
// whose token was spoilt, or its record went), the progress went with the account and the server still holds it.
// Answers whether that happened.
bool ExpectProgressKept(Child& child, const PathProgress& before, bool signedInBefore, const SignOutWatch& watch,
                        const std::string& when) {
  const PathProgress now = StoredProgress();
  if (!signedInBefore || (KWTVZWrapper::CheckLoginStatus() && !watch.AccountWentAway())) {
    // A spoilt answer of the account server may have named another account for a while, which took the device's
    // progress with it; the server still holds it then.
    const bool kept = NoLess(now, before) || (KWTVZWrapper::CheckLoginStatus() && !child.GetTally().servicesSpoilt &&
                                              NoLess(ServerProgress(child), before));
    child.Expect(kept, Str("the progress ", when, " is no lower: stars ", before.stars, " then ", now.stars));
    return false;
  }
  if (!child.GetTally().servicesSpoilt) {
    const int onServer = ServerProgress(child).stars;
    child.Expect(onServer >= child.GetTally().original.stars,
                 Str("the server keeps the progress of the family that it signed out, not ", onServer, " stars"));
  }
  return true;
}

// Whether the app must start from the original progress: its preferences were not spoilt, or spoilt past
// reading while their last good copy was not.
bool PreferencesSurvive(const std::set<std::string>& spoilt, const std::string& folder) {
  const std::string prefs = folder + "/preferences.json";
  if (!spoilt.contains(prefs)) return true;
  const auto read = Json::TryParse(Files::Read(prefs).value_or(""));
  return !(read && read->IsObject()) && !spoilt.contains(prefs + ".last-good");
}

// Every trial starts from a copy of the folder that the first life left. Whatever its journey meets, the trial
// ends on a map that takes touches, reached by touch, and no progress that the app started from is lost.
void Trial(Child& child, const Life& journey, uint64_t seed, bool endedOnTheServer) {
  RandomSource random(seed);
  // A spoilt address must not lead off this machine.
  for (const char* variable : {"http_proxy", "https_proxy", "all_proxy"}) setenv(variable, "http://127.0.0.1:1", 1);
  Log::SetConsoleLevel(static_cast<Log::Level>(static_cast<int>(Log::Level::Fault) + 1));
  child.AllowLog("");
  bool survive = false, servicesSpoilt = false;
  Json originalAccount;
  child.Reopen([&](EngineOptions& options) {
    const std::string original = options.dataDir + "/original", copy = options.dataDir + "/trial";
    originalAccount = Json::TryParse(Files::Read(original + "/system/account.json").value_or("")).value_or(Json());
    fs::remove_all(copy);
    fs::copy(original, copy, fs::copy_options::recursive);
    std::vector<fs::path> files(fs::recursive_directory_iterator(copy), {});
    std::ranges::sort(files);
    std::set<std::string> spoilt;
    for (const fs::path& file : files) {
      if (!fs::is_regular_file(file) || random.Range(0, 5) != 0) continue;
      Files::Write(file, Mutated(Files::Read(file).value(), random));
      spoilt.insert(file);
    }
    survive = PreferencesSurvive(spoilt, copy);
    servicesSpoilt = std::ranges::any_of(spoilt, [](const std::string& file) { return Contains(file, "services.db"); });
    options.dataDir = copy;
    options.device.link = Mutated(kLink, random);
  });
  // As the family's other tablet would: the app hears of it at its start.
  if (endedOnTheServer) {
    const Json body = Json::Object({{"refresh_token", platform::AccountSession::Stored()["refresh_token"]}});
    const auto ended = RestClient::Post({.url = Settings::Text("account_root") + "/api/v1/account/signout"}, body);
    child.WaitUntil("the server's answer", [&] { return ended.Done(); });
  }
  // A record of the sign-in that no longer names the original account takes that account's progress with it.
  const bool sameAccount =
      KWTVZWrapper::CheckLoginStatus() && originalAccount["user_id"] == Json(MembershipManager::UserId());
  const PathProgress atStart = StoredProgress();
  const bool signedIn = KWTVZWrapper::CheckLoginStatus();
  // From the app's first reading on, which may already have forgotten the account's progress. Spoilt preferences
  // may have lost the note of whose progress they hold: what they hold then counts as a guest's.
  SignOutWatch watch(child, survive, !survive);
  if (survive && sameAccount) {
    child.Expect(atStart == child.GetTally().original,
                 Str("the trial starts with the original progress, not ", atStart.stars, " stars"));
  } else if (survive) {
    child.Expect(
        atStart == PathProgress{},
        Str("a spoilt record of the sign-in leaves none of its account's progress, not ", atStart.stars, " stars"));
  }
  {
    const MutatingProxy proxy(seed);
    try {
      journey(child);
    } catch (const WalkFailure& failure) {
      std::printf("  trial %lu went as far as: %.200s\n", seed % 10000, failure.what());
    }
    FindTheWayHome(child, random);
  }
  watch.ExpectNothingOfTheAccountLeft("after the trial");
  Tally& tally = child.GetTally();
  tally.servicesSpoilt = servicesSpoilt;
  if (ExpectProgressKept(child, atStart, signedIn, watch, "after the trial")) ++tally.trialsSignedOut;
  tally.startOfTrial = StoredProgress();
  ++tally.trialsCompleted;
}

void MakeTheOriginal(Child& child) {
  child.Reopen([](EngineOptions& options) { options.dataDir += "/original"; });
  SignUpAFamily(child);
  TapLesson(child, 1);
  WaitForActivity(child);
  PlayActivity(child);
  child.GetTally().original = StoredProgress();
  child.Expect(child.GetTally().original.stars == 1, "the original has a star to lose");
}

// Unspoilt again, the app starts from what the trial left.
void StartAgain(Child& child) {
  child.AllowErrors();
  child.Reopen([](EngineOptions& options) {
    options.dataDir += "/trial";
    Files::Remove(options.dataDir + "/services/events.json");
  });
  const bool signedIn = KWTVZWrapper::CheckLoginStatus();
  SignOutWatch watch(child, signedIn);
  StartToTheMap(child);
  watch.ExpectNothingOfTheAccountLeft("once the spoiling is over");
  ExpectProgressKept(child, child.GetTally().startOfTrial, signedIn, watch, "once the spoiling is over");
}

std::vector<Life> Trials(const WalkOptions& options) {
  const Life journeys[] = {StartWithAnEvent, SignInAndEdit, StartWithAnEvent,
                           [](Child& child) { PlayOnPath(child, "song"); },
                           [](Child& child) { PlayOnPath(child, "writing"); }};
  std::vector<Life> lives{MakeTheOriginal};
  for (int trial = 0; trial < 20 * options.rounds; ++trial) {
    // Every fourth trial, and so each journey in turn, begins with a sign-in that the server has ended.
    lives.emplace_back([journey = journeys[trial % std::size(journeys)], seed = *options.engine.seed * 10000 + trial,
                        ended = trial % 4 == 3](Child& child) { Trial(child, journey, seed, ended); });
    lives.emplace_back(StartAgain);
  }
  lives.emplace_back([trials = 20 * options.rounds](Child& child) {
    const Tally& tally = child.GetTally();
    std::printf("%d of %d trials reached their end, %d of them signed out by the server\n", tally.trialsCompleted,
                trials, tally.trialsSignedOut);
    child.Expect(tally.trialsCompleted == trials, "every trial reaches its end");
  });
  return lives;
}

const Walk walk("mutations", Trials);

}  // namespace
}  // namespace playthrough::mutations
