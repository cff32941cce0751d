#pragma once

#include <string>

#include "engine/core/json.h"
#include "tests/support/app_test.h"

// As `AppTest`, with an activity of the library started from a lesson's data, which a test may alter first.
class GameTest : public AppTest {
 protected:
  using AppTest::AppTest;

  static engine::Json LessonData(const std::string& key);
  // Fetches the activity's bundle, starts it and waits until it has been set up.
  void Play(const engine::Json& data);
  // As `StepSeconds`, but a frame that never ends aborts the test instead of holding it up.
  void StepSecondsUnlessStuck(double seconds);
};
