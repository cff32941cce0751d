/*
 * Downloads a key's bundles and tells the outcome through flags and optional callbacks.
 * DownloadBundle first asks whether the key exists; an unknown key sets the failed flag alone,
 * while a download that succeeds or throws sets the end flag.
 */
#include "foundation/assets/addressable_download_task.h"

#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"

namespace Tolvenza::Addressable {

engine::Task<> AddressableDownloadTask::RequestDownloadBundle(std::string key) {
  engine::Log::Debug("[QuarnAddressable] Request download bundle: ", key);
  m_isEndDownloadTask = false;
  return DownloadBundle(std::move(key));
}

engine::Task<> AddressableDownloadTask::DownloadBundle(std::string key) {
  // Keeps the task alive across the awaits; a task that no shared_ptr owns throws here.
  const auto self = shared_from_this();
  const bool exists = co_await IsAddresableAssetKeyExsist(key);
  if (!exists) {
    engine::Log::Warning("[QuarnAddressable] Not exists key");
    m_hasFailed = true;
    if (m_downloadFailureEvent) m_downloadFailureEvent("Not exists key", kUnknownKey);
    co_return;
  }
  try {
    CheckDownloadState(co_await engine::Catalogue::DownloadSize(key));
    co_await engine::Catalogue::Download(key, m_downloadProgressEvent);
  } catch (const std::exception& failure) {
    // Marked before the callback, which so finds the task already ended; the throw below then
    // tells whoever awaits.
    CompletedBundleDownload();
    if (m_downloadFailureEvent) m_downloadFailureEvent(failure.what(), kDownloadFailed);
    throw std::runtime_error(engine::Str("[QuarnAddressableException] fail download bundle : ", failure.what()));
  }
  CompletedBundleDownload();
  if (m_downloadCompleteEvent) m_downloadCompleteEvent(true);
}

engine::Task<bool> AddressableDownloadTask::IsAddresableAssetKeyExsist(std::string key) {
  co_return engine::Assets::Exists(key);
}

void AddressableDownloadTask::CheckDownloadState(int64_t size) {
  if (size != 0) engine::Log::Debug("[QuarnAddressable] Bundle Size:", size);
}

}  // namespace Tolvenza::Addressable
