#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/routines/task.h"

namespace Tolvenza::Addressable {

// Brings the bundles of a key into the cache. Hold it in a `std::shared_ptr`: its downloads keep it alive.
class AddressableDownloadTask final : public std::enable_shared_from_this<AddressableDownloadTask> {
 public:
  enum FailureCode { kUnknownKey = 1, kDownloadFailed = 2 };

  // A download ends in one of the first two. Progress runs from 0 to 1.
  using CompleteAction = std::function<void(bool)>;
  using FailureAction = std::function<void(const std::string& reason, int code)>;
  using ProgressAction = std::function<void(float)>;

  explicit AddressableDownloadTask(CompleteAction complete = {}, FailureAction failure = {},
                                   ProgressAction progress = {})
      : m_downloadCompleteEvent(std::move(complete)),
        m_downloadFailureEvent(std::move(failure)),
        m_downloadProgressEvent(std::move(progress)) {}

  engine::Task<> RequestDownloadBundle(std::string key);
  // Fails when the download does. An unknown key is only logged.
  engine::Task<> DownloadBundle(std::string key);
  engine::Task<bool> IsAddresableAssetKeyExsist(std::string key);
  void CheckDownloadState(int64_t size);
  void CompletedBundleDownload() { m_isEndDownloadTask = true; }
  bool IsDownaldEnd() const { return m_isEndDownloadTask; }
  // An unknown key never ends its download; the task is done with all the same.
  bool HasFailed() const { return m_hasFailed; }

 private:
  bool m_isEndDownloadTask = false;
  bool m_hasFailed = false;
  CompleteAction m_downloadCompleteEvent;
  FailureAction m_downloadFailureEvent;
  ProgressAction m_downloadProgressEvent;
};

}  // namespace Tolvenza::Addressable
