#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Kestrowind::Util::Patcher {

// One downloadable content file.
struct KWDLCInfo {
  int nID = 0;
  uint64_t fileSize = 0;
  std::string contentsLanguage;
  std::string checksum;
  std::string downloadURL;
};

// What the version file and the content list said in this run.
struct KWPatchDataContainer {
  static bool isValidPatchData() { return joEventListData && joCdnListData && joAppInfo; }

  inline static std::optional<engine::Json> joAppInfo;
  inline static std::optional<engine::Json> joCdnListData;
  inline static std::optional<std::vector<engine::Json>> joEventListData;
  inline static std::vector<KWDLCInfo> lstDLCInfo;
  inline static std::string strAppNotice;
  inline static int nAppVersion = 1;
};

}  // namespace Kestrowind::Util::Patcher
