#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace Kestrowind::Util::Patcher {

// Reads the version file and the content list into `KWPatchDataContainer`, and checks the app's version.
class KWPatcherDataParsor final {
 public:
  static engine::Routine ParsingPathcerDataFromText(std::string versionText);
  static engine::Routine ParsingAppInfo();
  static engine::Routine CreateCdnDataList(std::string listText);
  // Opens the store and quits.
  static void ActionForceUpdate();

  // Compares the first two numbers of each; false when either cannot be read.
  static bool IsNewer(const std::string& storeVersion, const std::string& appVersion);
  // True from an update notice until the user puts the update off.
  static bool IsUpdatePending() { return updatePending; }

 private:
  static void ShowUpdateNotice(bool forced);

  inline static bool updatePending = false;
};

}  // namespace Kestrowind::Util::Patcher
