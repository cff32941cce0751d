#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::course {
namespace {

using engine::Prefs;

long ResidentMebibytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

void PlayTheCourse(Child& child) {
  StartToTheMap(child);
  for (int lesson = 1; lesson <= 56; ++lesson) {
    child.Expect(Prefs::GetInt("lesson", 1) == lesson, engine::Str("lesson ", lesson, " is unlocked"));
    PlayLesson(child, lesson);
    if (lesson % 7 != 0) continue;
    child.Shot(engine::Str("after-lesson-", lesson));
    if (!child.Options().timing) continue;
    // Once what the lesson let go of is given back: the textures it freed wait for other pictures for up to
    // two clean-ups of the card.
    child.Wait(25);
    std::printf("after_lesson_%d_mb=%ld\n", lesson, ResidentMebibytes());
  }
  child.Expect(Prefs::GetInt("lesson_star") == 248 && Prefs::GetInt("unitQuiz") == 8 && Prefs::GetInt("coin") == 248,
               "the course ends with 248 stars and coins, and 8 unit quizzes");
}

const Walk walk("course", {PlayTheCourse});

void OpenAndLeave(Child& child) {
  StartToTheMap(child);
  TapLesson(child, 1);
  WaitForActivity(child);
}

// As the window would show it: no frame is quicker than the screen.
void OpenWhatIsDownloaded(Child& child) {
  using Clock = std::chrono::steady_clock;
  StartToTheMap(child);
  child.Wait(1);
  if (child.Options().timing) std::printf("map_mb=%ld\n", ResidentMebibytes());
  child.Press(engine::Find("1"));
  std::chrono::duration<double, std::milli> waited{};
  child.afterFrame = [&, last = Clock::now()]() mutable {
    waited += std::max<Clock::duration>(Clock::now() - last, std::chrono::microseconds(16667));
    last = Clock::now();
  };
  child.Release();
  WaitForActivity(child);
  child.afterFrame = nullptr;
  if (child.Options().timing) std::printf("tap_to_lesson_ms=%.0f\n", waited.count());
}

const Walk lessonStart("lesson-start", {OpenAndLeave, OpenWhatIsDownloaded});

}  // namespace
}  // namespace playthrough::course
