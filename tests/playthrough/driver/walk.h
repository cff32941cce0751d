#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/playthrough/driver/child.h"

namespace playthrough {

// One run of the app, from its start to its end, in a process of its own.
using Life = std::function<void(Child&)>;

// Defining one at file scope adds a walk. Its lives run one after another on the same data folder.
//
//   const Walk walk("first-start", {FirstStart, SecondStart});
class Walk final {
 public:
  using Plan = std::function<std::vector<Life>(const WalkOptions&)>;

  Walk(const std::string& name, std::vector<Life> lives) {
    All()[name] = [lives = std::move(lives)](const WalkOptions&) { return lives; };
  }
  // For lives that depend on the options, or on what other files define.
  Walk(const std::string& name, std::vector<Life> (*plan)(const WalkOptions&)) { All()[name] = plan; }

  static std::map<std::string, Plan>& All();
  // Prints the outcome and answers the exit code.
  static int Run(WalkOptions options);
  // Plays lives whose outcome is known, and answers whether each was judged right.
  static int CheckHarness(WalkOptions options);
};

}  // namespace playthrough
