/*
 * Gets one text, from the network or from its cache file, and holds it for GetLocalFileText. The
 * network test picks the way: online the text is downloaded and cached, offline the cache is read;
 * if that yields nothing, the text stays empty.
 */
#include "shell/patcher/kw_patcher_local_file_manager.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/web/web.h"
#include "shell/event_log/kw_log_sender.h"
#include "shell/patcher/kw_patcher_module.h"

namespace Kestrowind::Util::Patcher {

using engine::Routine;

std::string KWPatcherLocalFileManager::localFolderPath() {
  return engine::Application::PersistentDataPath() + "/my_app_data";
}

Routine KWPatcherLocalFileManager::UpdateOrRead() {
  if (KWPatcherModule::IsEnableInternet()) {
    co_await RunLocalFileUpdate();
  } else {
    ReadLocalFile();
  }
}

Routine KWPatcherLocalFileManager::RunLocalFileUpdate() {
  co_await DownloadFileFromWeb();
  // A page served in its place (a network's sign-in page) would cost every later offline start its cache.
  const auto parsed = engine::Json::TryParse(localFileText);
  // Only the file is held back: localFileText keeps what was downloaded, so a caller can be given
  // a text that does not parse.
  if (parsed && parsed->IsObject()) engine::Files::Write(localFileInfo, localFileText);
}

Routine KWPatcherLocalFileManager::DownloadFileFromWeb() {
  // The members are used again after this wait, so the object has to live until the routine ends.
  const engine::WebResponse response = co_await engine::Web::Get(requestURL);
  if (response.Ok()) {
    localFileText = response.body;
  } else {
    KWLogSender::Post("patcher_error", engine::Json().Set("msg", "onFileReceived:HTTPRequestCallNone"));
    engine::Log::Error("[Exception] Network error while request version file - ", response.error);
  }
}

void KWPatcherLocalFileManager::ReadLocalFile() {
  if (auto text = engine::Files::Read(localFileInfo); text && !text->empty()) localFileText = std::move(*text);
}

}  // namespace Kestrowind::Util::Patcher
