#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace Kestrowind::Util::Patcher {

// Fetches the version file at start, keeps it for offline runs, and has it checked.
class KWPatcherModule final {
 public:
  static engine::Routine KWPatchInit();
  static engine::Routine RunPatch();
  static engine::Routine ParsingPathcerDataFromText();
  // The app-wide network test: a blocking name look-up.
  static bool IsEnableInternet();
  static bool CheckVersionFileWhenFirstOpen(const std::string& file);
  // True when the last `RunPatch` found neither a network nor a cached file; start-up then goes no further.
  static bool FirstConnectionFailed() { return firstConnectionFailed; }

  inline static std::string strVersionFileText;

 private:
  inline static bool firstConnectionFailed = false;
};

}  // namespace Kestrowind::Util::Patcher
