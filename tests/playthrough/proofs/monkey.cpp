#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/objects/scenes.h"
#include "engine/physics/collider.h"
#include "engine/runtime/screen.h"
#include "engine/storage/prefs.h"
#include "engine/web/web.h"
#include "engine/widgets/button.h"
#include "lessons/map/main_manager.h"
#include "lessons/map/ui_manager.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::monkey {
namespace {

using namespace engine;
using TheTolvenzaCompany::English::UI::UIManager;

constexpr long kFramesToABout = 1500;

// Does what a toddler does to a tablet, and what a bad day does to its network.
class Monkey final {
 public:
  // Cutting the network makes errors that are no fault; the long life leaves it alone.
  Monkey(Child& child, uint64_t seed, bool cutsTheNetwork = true)
      : _child(child), _random(seed), _cutsTheNetwork(cutsTheNetwork) {}

  void Romp() {
    const Vec2 screen = Screen::Size();
    for (const long end = _child.GetTally().frames + kFramesToABout; _child.GetTally().frames < end;) {
      DoSomething();
      _child.Wait(_random.Between(0, 0.5f));
    }
    Web::SetReachable(true);
    if ((screen.x > screen.y) == (Screen::Aspect() > 1))
      Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  // Taps a way out of the map: a lesson that is open, the library or the free games.
  void LeaveHome() {
    std::vector<Child::Thing> ways{Find("libraryBtn"), Find("freeGamesBtn")};
    const int lesson = std::min(Prefs::GetInt("lesson", 1), 56);
    ways.emplace_back(&UIManager::Instance->mainButtons.at(_random.Range(0, lesson))->Owner());
    const Child::Thing way = ways[_random.Range(0, static_cast<int>(ways.size()))];
    ScrollTo(_child, way);
    _child.Tap(way);
  }

  void FindTheWayHome() { playthrough::FindTheWayHome(_child, _random); }

 private:
  Vec2 Anywhere() { return Screen::Size() * Vec2{_random.Between(0, 1), _random.Between(0, 1)}; }

  // Mostly something that reacts; seldom the way out, so that a bout stays a while where it began.
  Vec2 Target() {
    std::vector<Child::Thing> things;
    for (const auto& widget : FindAllOfType<Selectable>()) things.emplace_back(&widget->Owner());
    for (const auto& collider : FindAllOfType<Collider>()) things.emplace_back(&collider->Owner());
    for (int tries = 0; tries < 8 && !things.empty(); ++tries) {
      const Child::Thing thing = things[_random.Range(0, static_cast<int>(things.size()))];
      const bool leaves = thing->Parent() && thing->Parent()->Name() == "Btns";
      if (Child::Sees(thing) && (!leaves || _random.Range(0, 60) == 0)) return Child::Where(thing);
    }
    return Anywhere();
  }

  void DoSomething() {
    const int roll = _random.Range(0, 100);
    if (roll < 45) {
      _child.Tap(Target());
    } else if (roll < 60) {
      _child.Tap(Anywhere());
    } else if (roll < 82) {
      _child.Drag(Target(), Target(), _random.Between(0.02f, 0.8f));
    } else if (roll < 88) {
      UseTwoHands();
    } else if (roll < 91) {
      _child.Type("a@민\b");
      _child.PressKey(static_cast<Key>(_random.Range(0, 7)));
    } else if (roll < 94) {
      PauseMidTouch();
    } else if (roll < 97) {
      Screen::Resize(_random.Range(640, 2600), _random.Range(480, 1200));
    } else if (_cutsTheNetwork) {
      Web::SetReachable(!Web::Reachable());
    }
  }

  void UseTwoHands() {
    constexpr int kOtherFinger = 1;
    const Vec2 other = Target();
    Input::FeedPress(kOtherFinger, other);
    _child.Press(Target());
    Input::FeedRelease(kOtherFinger, other);
    _child.MoveTo(Anywhere(), 0.1);
    _child.Release();
  }

  void PauseMidTouch() {
    _child.Press(Target());
    _child.GetEngine().SetPaused(true);
    _child.Wait(0.1);
    _child.GetEngine().SetPaused(false);
    _child.Release();
  }

  Child& _child;
  RandomSource _random;
  bool _cutsTheNetwork;
};

// All bouts share one folder, so the account the first round makes is there in later rounds, though a bout may
// have signed out of it since. An account without a profile is sent on to make one; else it comes back here.
void OpenProfileScene(Child& child, bool accountMade) {
  constexpr auto kEmail = "monkey@example.com";
  constexpr auto kPassword = "bananas all day";
  child.Launch("ForParentScene");
  child.Wait(0.5);
  if (Child::Sees("loginBtn")) {
    child.Tap("loginBtn");
    PassGate(child);
    accountMade ? SignIn(child, kEmail, kPassword) : SignUp(child, kEmail, kPassword);
    child.WaitUntil("being signed in",
                    [] { return Scenes::ActiveName() == "ProfileScene" || Child::Sees("TvzNameField"); });
  }
  if (Scenes::ActiveName() != "ProfileScene") {
    child.Tap("HomeBtn");
    WaitForMap(child);
    child.Tap("profileBtn");
    PassGate(child);
  }
  child.WaitForScene("ProfileScene");
}

std::vector<Life> WaysIn(bool accountMade) {
  std::vector<Life> ways{[](Child& child) { child.Launch(); }};
  for (const char* scene :
       {"MainScene", "LibraryScene", "LoginScene", "NetworkScene", "ForParentScene", "VideoPlayerScene"}) {
    ways.emplace_back([scene](Child& child) { child.Launch(scene); });
  }
  for (const std::string& walk : ActivityWalks()) {
    ways.emplace_back(
        [walk](Child& child) { EndsOnPath(walk) ? OpenOnPath(child, walk) : OpenInLibrary(child, walk); });
  }
  ways.emplace_back([accountMade](Child& child) { OpenProfileScene(child, accountMade); });
  return ways;
}

std::vector<Life> BoutsOf(const WalkOptions& options) {
  std::vector<Life> bouts;
  for (int round = 0; round < options.rounds; ++round) {
    for (Life& wayIn : WaysIn(round > 0)) {
      bouts.emplace_back([wayIn = std::move(wayIn), seed = *options.engine.seed * 100000 + bouts.size()](Child& child) {
        child.AllowErrors();
        Random::Seed(seed);
        wayIn(child);
        Monkey monkey(child, seed);
        monkey.Romp();
        monkey.FindTheWayHome();
      });
    }
  }
  return bouts;
}

// The address sanitizer holds on to freed memory for a while, so memory is measured only without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kLongLifeFrames = 20'000;
constexpr bool kMemoryMeasured = false;
#else
constexpr long kLongLifeFrames = 100'000;
constexpr bool kMemoryMeasured = true;
#endif

long ResidentKilobytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One process for a long time, by touch from the map into lessons, the library and the free games and back,
// with nothing unexpected logged, and memory as flat on the map at the end as after the first quarter.
void LongLife(Child& child, long frames, uint64_t seed) {
  Random::Seed(seed);
  StartToTheMap(child);
  Monkey monkey(child, seed, false);
  const long start = child.GetTally().frames;
  // Memory on the map after each quarter of the frames.
  std::vector<long> quarters;
  long last = 0;
  for (long played = 0; played < frames; played = child.GetTally().frames - start) {
    monkey.LeaveHome();
    monkey.Romp();
    monkey.FindTheWayHome();
    last = ResidentKilobytes();
    if (played >= frames * static_cast<long>(quarters.size() + 1) / 4) quarters.push_back(last);
  }
  std::printf("  memory on the map after each quarter, MiB:");
  for (const long kilobytes : quarters) std::printf(" %.1f", static_cast<double>(kilobytes) / 1024);
  std::printf(", at the end %.1f\n", static_cast<double>(last) / 1024);
  const long settled = quarters.at(0);
  if (kMemoryMeasured)
    child.Expect(last <= settled * 11 / 10, "memory stays within 10 % of what it was after a quarter");
}

std::vector<Life> Bouts(const WalkOptions& options) {
  std::vector<Life> lives = BoutsOf(options);
  lives.emplace_back([frames = kLongLifeFrames * options.rounds, seed = *options.engine.seed](Child& child) {
    LongLife(child, frames, seed);
  });
  return lives;
}

const Walk walk("monkey", Bouts);

}  // namespace
}  // namespace playthrough::monkey
