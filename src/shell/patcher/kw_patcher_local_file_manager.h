#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace Kestrowind::Util::Patcher {

// One cached text file and the address it comes from.
class KWPatcherLocalFileManager final {
 public:
  static constexpr auto versionFileName = "version_data.json";
  static constexpr auto cdnListFileName = "list_data.json";
  // The folder "my_app_data".
  static std::string localFolderPath();

  KWPatcherLocalFileManager(std::string url, std::string file)
      : requestURL(std::move(url)), localFileInfo(std::move(file)) {}

  // Downloads the file when there is a network, and reads the cached one when there is none.
  engine::Routine UpdateOrRead();
  engine::Routine RunLocalFileUpdate();
  engine::Routine DownloadFileFromWeb();
  void ReadLocalFile();
  const std::string& GetLocalFileText() const { return localFileText; }

 private:
  std::string requestURL;
  std::string localFileInfo;
  std::string localFileText;
};

}  // namespace Kestrowind::Util::Patcher
