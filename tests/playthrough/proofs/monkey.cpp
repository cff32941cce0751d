#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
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

// What the heap has handed out and not taken back, in every thread's arena.
double HeapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// A leak grows the heap with every frame, where caches stop growing once they are full. A little under the
// 32 bytes that the smallest block lost every frame takes.
constexpr double kMostHeapBytesAFrame = 20;

struct Measure {
  long frame;
  double heapBytes;
};

// The heap's growth a frame between the middles of the life's second and last quarters, which are robust
// to what a visit leaves behind for a while.
double HeapGrowthAFrame(const std::vector<Measure>& measures, long frames) {
  const auto middleOf = [&](int quarter) {
    std::vector<Measure> in;
    std::ranges::copy_if(measures, std::back_inserter(in), [&](const Measure& measure) {
      return measure.frame >= frames * (quarter - 1) / 4 && measure.frame < frames * quarter / 4;
    });
    if (in.empty()) throw WalkFailure(Str("no visit home was measured in quarter ", quarter));
    const auto median = [&](auto field) {
      std::ranges::nth_element(in, in.begin() + std::ssize(in) / 2, {}, field);
      return static_cast<double>(in[in.size() / 2].*field);
    };
    return Measure{static_cast<long>(median(&Measure::frame)), median(&Measure::heapBytes)};
  };
  const Measure second = middleOf(2), last = middleOf(4);
  return (last.heapBytes - second.heapBytes) / static_cast<double>(last.frame - second.frame);
}

// One process for a long time, by touch from the map into lessons, the library and the free games and back,
// with nothing unexpected logged. Memory on the map at the end is as flat as after the first quarter, and the
// heap stops growing.
void LongLife(Child& child, long frames, uint64_t seed) {
  Random::Seed(seed);
  StartToTheMap(child);
  Monkey monkey(child, seed, false);
  const long start = child.GetTally().frames;
  // Resident memory on the map after each quarter of the frames, and the heap at each visit home.
  std::vector<long> quarters;
  std::vector<Measure> measures;
  long last = 0;
  for (long played = 0; played < frames;) {
    monkey.LeaveHome();
    monkey.Romp();
    monkey.FindTheWayHome();
    played = child.GetTally().frames - start;
    // Else the walk's own record of the log would grow with the life.
    child.ForgetLog();
    measures.push_back({played, HeapBytes()});
    last = ResidentKilobytes();
    if (played >= frames * static_cast<long>(quarters.size() + 1) / 4) quarters.push_back(last);
  }
  std::printf("  memory on the map after each quarter, MiB:");
  for (const long kilobytes : quarters) std::printf(" %.1f", static_cast<double>(kilobytes) / 1024);
  std::printf(", at the end %.1f\n", static_cast<double>(last) / 1024);
  if (!kMemoryMeasured) return;
  const double growth = HeapGrowthAFrame(measures, frames);
  std::printf("  the heap grows %.1f bytes a frame over the later quarters\n", growth);
  child.Expect(last <= quarters.at(0) * 11 / 10, "memory stays within 10 % of what it was after a quarter");
  child.Expect(growth < kMostHeapBytesAFrame,
               Str("the heap grows less than ", kMostHeapBytesAFrame, " bytes a frame, not ", growth));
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
