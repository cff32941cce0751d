/*
 * Brings the stored content files in line with the content list. IsDownloadRequestFile compares
 * the list with the remembered file names and says whether a download is due. The download methods
 * start a routine that fetches one file at a time, reports progress each frame and has a worker
 * write the bytes; corTotallyDownload holds that routine for the Async variants to wait on.
 * Whatever changes the folder must call ReadFolder afterwards, because marker lookups use the
 * remembered names.
 */
#include "shell/downloads/kw_contents_downloader.h"

#include <filesystem>

#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/routines/wait.h"
#include "engine/routines/worker.h"
#include "engine/storage/files.h"
#include "engine/web/web.h"
#include "foundation/language/kw_language_manager.h"
#include "shell/application/kw_application.h"
#include "shell/patcher/kw_patcher_local_file_manager.h"
#include "shell/patcher/kw_patcher_module.h"

namespace Kestrowind::Util {

using namespace engine;
using Patcher::KWDLCInfo;

namespace {

std::string ContentName(const KWDLCInfo& entry) { return Str(entry.nID, "_", entry.contentsLanguage); }

// Takes what follows the last dot. Without a dot rfind gives npos, npos + 1 wraps to 0 and the
// whole address becomes the extension, whose slashes then make LeavesTheFolder refuse the entry.
std::string ExtensionOf(const KWDLCInfo& entry) {
  return "." + entry.downloadURL.substr(entry.downloadURL.rfind('.') + 1);
}

// The underscore after the checksum keeps it apart from ".bin": 12_EN_a1b2_.bin splits at '_' into
// 12, EN, a1b2 and .bin.
std::string MarkerName(const std::string& contentName, const std::string& checksum) {
  return contentName + "_" + checksum + "_.bin";
}

bool LeavesTheFolder(const KWDLCInfo& entry) {
  constexpr std::string_view separators("/\\\0", 3);
  const std::string texts = entry.contentsLanguage + entry.checksum + ExtensionOf(entry);
  if (texts.find_first_of(separators) == texts.npos) return false;
  Log::Error("[Exception] content ", entry.nID, " is refused: its names are not plain file names");
  return true;
}

}  // namespace

void KWContentsDownloader::Awake() {
  ServiceSingleton::Awake();
  TakeContentList();
}

void KWContentsDownloader::TakeContentList() {
  SettingDownloadInfo(Patcher::KWPatchDataContainer::lstDLCInfo, Patcher::KWPatcherLocalFileManager::localFolderPath());
}

void KWContentsDownloader::SettingDownloadInfo(std::vector<Entry> list, const std::string& baseFolder) {
  lstContents = std::move(list);
  std::erase_if(lstContents, LeavesTheFolder);
  downloadPath = baseFolder + "/dlc/";
  Files::MakeFolder(downloadPath);
  ReadFolder();
}

void KWContentsDownloader::ReadFolder() {
  lstExistsFileNames.clear();
  std::error_code unreadable;
  for (const auto& file : std::filesystem::directory_iterator(downloadPath, unreadable)) {
    lstExistsFileNames.push_back(file.path().filename());
  }
}

// Returns copies, since TakeContentList may replace lstContents while a routine still works
// through them. Languages are compared in upper case, so the list must spell them like EN.
std::vector<KWDLCInfo> KWContentsDownloader::EntriesOf(SystemLanguage language, std::optional<int> id) const {
  const std::string downloadLang = ToUpper(LanguageCode::GetCode(language));
  std::vector<Entry> entries = lstContents;
  std::erase_if(entries,
                [&](const Entry& entry) { return entry.contentsLanguage != downloadLang || (id && entry.nID != id); });
  return entries;
}

void KWContentsDownloader::RunDownloadContents(SystemLanguage language) {
  // Cleared first, so that after the early return the Async variant does not wait for an earlier
  // download.
  corTotallyDownload = {};
  if (lstContents.empty()) return Log::Debug("Empty download list");
  TakeContentList();
  corTotallyDownload = StartRoutine(CorTotallyDownloadProgress(EntriesOf(language)));
}

void KWContentsDownloader::RunDownloadContents(SystemLanguage language, int id) {
  TakeContentList();
  StartOne(language, id);
}

void KWContentsDownloader::StartOne(SystemLanguage language, int id) {
  // Whoever waits for this content must not be kept waiting by another.
  const auto entries = EntriesOf(language, id);
  corTotallyDownload = entries.empty() ? RoutineHandle() : StartRoutine(CorContentsDownloadProgress(entries.front()));
}

Routine KWContentsDownloader::RunDownloadContetnsAsync(SystemLanguage language) {
  RunDownloadContents(language);
  co_await corTotallyDownload;
}

Routine KWContentsDownloader::RunDownloadContetnsAsync(SystemLanguage language, int id) {
  StartOne(language, id);
  co_await corTotallyDownload;
}

Routine KWContentsDownloader::CorTotallyDownloadProgress(std::vector<Entry> entries) {
  for (const Entry& entry : entries) co_await CorContentsDownloadProgress(entry);
}

// The entry comes by value, because the routine outlives the list in StartOne from which it is
// taken.
Routine KWContentsDownloader::CorContentsDownloadProgress(Entry entry) {
  if (!CheckDownloadEnv(entry)) co_return;
  // Shared with the callback, so the counter stays valid if the routine ends while the request
  // still reports.
  const auto received = std::make_shared<size_t>(0);
  WebRequest request{.url = entry.downloadURL, .onProgress = [received](size_t bytes) { *received = bytes; }};
  request.maxReplyBytes = std::max<size_t>(request.maxReplyBytes, entry.fileSize);

  const Task<WebResponse> download = Web::Send(request);
  while (!download.Done()) {
    // 50 of 200 bytes give 0.25. The 1 avoids a division by zero for a size of 0, and the clamp
    // holds when more arrives than the list announced.
    onChangeProgressValue.Invoke(Clamp01(static_cast<float>(*received) / std::max<float>(1, entry.fileSize)));
    co_await NextFrame();
  }
  WebResponse response = download.Get();
  if (!response.Ok()) co_return Log::Error("[Error]Download error :", response.error);
  co_await Store(entry, std::move(response.body));
}

Task<> KWContentsDownloader::Store(Entry entry, std::string bytes) {
  const std::string stem = downloadPath + ContentName(entry);
  const Task<> write = RunOnWorker([file = stem + ExtensionOf(entry), marker = MarkerName(stem, entry.checksum),
                                    bytes = std::move(bytes)]() mutable {
    // The marker comes second and only after a successful write, so that it does not vouch for a
    // version that was not stored.
    if (Files::Write(file, bytes)) Files::Write(marker, "");
    // Not on the main thread, where giving back megabytes would hold up a frame.
    std::string().swap(bytes);
  });
  co_await write;
  ReadFolder();
}

// If the list says c3d4 and the marker is 12_EN_a1b2_.bin, the stored checksum is a1b2, the two
// differ, both files are deleted and the answer is true. An id that is not in the list for this
// language gives false.
bool KWContentsDownloader::IsDownloadRequestFile(int id, SystemLanguage language) {
  for (const Entry& entry : EntriesOf(language, id)) {
    const std::string name = ContentName(entry);
    const std::string stored = GetExistsFileCheckSum(MarkerName(name, entry.checksum));
    downloadFileFormat = ExtensionOf(entry);
    if (IsAvailableFile(entry.checksum, stored, name + downloadFileFormat)) continue;
    DeleteExistsFile(name, stored);
    return true;
  }
  return false;
}

bool KWContentsDownloader::CheckDownloadEnv(const Entry& entry) {
  strDownloadFaildReason.clear();
  if (!Patcher::KWPatcherModule::IsEnableInternet()) {
    strDownloadFaildReason = Translations::Get("network_not_connected");
  } else if (!KWApplication::Platform().CheckAvailableStorageSpace(entry.fileSize)) {
    strDownloadFaildReason = Translations::Get("external_storage_exceed_for_download");
  }
  return strDownloadFaildReason.empty();
}

std::string KWContentsDownloader::GetExistsFileCheckSum(const std::string& markerName) const {
  const auto wanted = Split(markerName, '_');
  for (const std::string& name : lstExistsFileNames) {
    const auto parts = Split(name, '_');
    // Only id and language have to match, so a marker of another version is found too. 12_EN.mp4
    // has just two parts and is passed over.
    if (wanted.size() > 1 && parts.size() > 2 && parts[0] == wanted[0] && parts[1] == wanted[1]) return parts[2];
  }
  return {};
}

bool KWContentsDownloader::IsAvailableFile(const std::string& checksum, const std::string& storedChecksum,
                                           const std::string& fileName) const {
  std::error_code missing;
  // For a missing file file_size returns its largest value and not 0, which is why `missing` is
  // tested as well.
  const bool empty = std::filesystem::file_size(downloadPath + fileName, missing) == 0;
  return !missing && !empty && IsVaildFile(checksum, storedChecksum);
}

void KWContentsDownloader::DeleteExistsFile(const std::string& contentName, const std::string& storedChecksum) {
  // Without a marker nothing is deleted; a file that lies there stays until a download writes over
  // it.
  if (storedChecksum.empty()) return;
  Files::Remove(downloadPath + MarkerName(contentName, storedChecksum));
  Files::Remove(downloadPath + contentName + downloadFileFormat);
  ReadFolder();
}

}  // namespace Kestrowind::Util
