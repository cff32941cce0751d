#pragma once

#include "engine/core/event.h"
#include "engine/routines/task.h"
#include "engine/runtime/application.h"
#include "foundation/services/service_singleton.h"
#include "shell/patcher/kw_patch_data_container.h"

namespace Kestrowind::Util {

// Downloads the files of the content list into the folder "dlc". Beside each file, such as 12_EN.mp4, an empty
// marker, 12_EN_a1b2_.bin, tells the checksum of the version that is stored.
class KWContentsDownloader final : public ServiceSingleton<KWContentsDownloader> {
 public:
  using Entry = Patcher::KWDLCInfo;

  // Leaves out, and logs, an entry whose names would lead out of the folder.
  void SettingDownloadInfo(std::vector<Entry> list, const std::string& baseFolder);

  void RunDownloadContents(engine::SystemLanguage language);
  void RunDownloadContents(engine::SystemLanguage language, int id);
  engine::Routine RunDownloadContetnsAsync(engine::SystemLanguage language);
  engine::Routine RunDownloadContetnsAsync(engine::SystemLanguage language, int id);

  // Deletes the outdated files when it answers true.
  bool IsDownloadRequestFile(int id, engine::SystemLanguage language);
  bool CheckDownloadEnv(const Entry& entry);
  const std::string& GetDownloadFaildReason() const { return strDownloadFaildReason; }
  std::string GetExistsFileCheckSum(const std::string& markerName) const;
  bool IsAvailableFile(const std::string& checksum, const std::string& storedChecksum,
                       const std::string& fileName) const;
  void DeleteExistsFile(const std::string& contentName, const std::string& storedChecksum);
  static bool IsVaildFile(const std::string& checksum, const std::string& other) { return checksum == other; }

  // From 0 to 1, for the file under way.
  engine::Event<float> onChangeProgressValue;

 private:
  void Awake() override;
  void TakeContentList();
  void ReadFolder();
  std::vector<Entry> EntriesOf(engine::SystemLanguage language, std::optional<int> id = {}) const;
  void StartOne(engine::SystemLanguage language, int id);
  engine::Routine CorTotallyDownloadProgress(std::vector<Entry> entries);
  engine::Routine CorContentsDownloadProgress(Entry entry);
  engine::Task<> Store(Entry entry, std::string bytes);

  std::string downloadPath;
  std::vector<Entry> lstContents;
  std::vector<std::string> lstExistsFileNames;
  engine::RoutineHandle corTotallyDownload;
  std::string strDownloadFaildReason;
  std::string downloadFileFormat = ".mp4";
};

}  // namespace Kestrowind::Util
