#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "tests/playthrough/driver/walk.h"

// The ways through the app that many walks share.
namespace playthrough {

// Defining one at file scope teaches the child an activity, and adds the walk of that name: it wins the
// activity on the path for exactly one star, and then in the library for none.
//
//   const ActivityWalk maze({.name = "maze", .key = "maze", .play = PlayMaze});
struct ActivityWalk final {
  struct Recipe {
    std::string name;
    // The template's key, or "song".
    std::string key;
    // Plays from the activity's first frame until nothing is left for the child to do.
    std::function<void(Child&)> play;
    // Tells variants of one template apart by their data.
    std::function<bool(const engine::Json&)> fits = [](const engine::Json&) { return true; };
    // An activity without an end is played in the library only, and shows no ending.
    bool ends = true;
    // More lives for the walk. They can begin with `OpenOnPath` or `OpenInLibrary`.
    std::vector<Life> more = {};
  };

  explicit ActivityWalk(Recipe recipe);
};

// The names of all `ActivityWalk`s.
std::vector<std::string> ActivityWalks();
bool EndsOnPath(const std::string& walk);

// Each launches the app and goes, by touch, to an activity of that `ActivityWalk`: the first on the path,
// with the progress that a child would have there, or the first in the library.
void OpenOnPath(Child& child, const std::string& walk);
// The first on the path whose data passes `which`.
void OpenOnPath(Child& child, const std::string& walk, const std::function<bool(const engine::Json&)>& which);
void OpenInLibrary(Child& child, const std::string& walk);

// Waits until the map takes touches.
void WaitForMap(Child& child);
// Drags the scroll views around the thing until it is in the middle of them.
void ScrollTo(Child& child, const Child::Thing& thing);
void TapLesson(Child& child, int lesson);
// Waits until an activity has started, and closes an ad that comes before it. Answers its data's key.
std::string WaitForActivity(Child& child);
// Plays the activity that has started, whichever it is, until its ending shows.
void PlayActivity(Child& child);
// Whether the activity that has started comes to an end of its own; the child leaves one without an end.
bool ActivityEnds();
// Plays the lesson from its first activity that is not yet won, back to the map.
void PlayLesson(Child& child, int lesson);
// From wherever the app has got to, taps its ordinary ways out (ok, close, back, home, …) until the map takes
// touches; fails when there is no way on.
void FindTheWayHome(Child& child, engine::RandomSource& random);

// Pages through a `kit::WordPopup` and closes it.
void ReadWordPopup(Child& child);

}  // namespace playthrough
