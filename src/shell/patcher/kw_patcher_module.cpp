/*
 * Checks that a version file can be had, fetches it and keeps its text in strVersionFileText.
 * ParsingPathcerDataFromText passes on whatever that text holds at the time, so RunPatch has to
 * have finished first.
 */
#include "shell/patcher/kw_patcher_module.h"

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "shell/event_log/kw_log_sender.h"
#include "shell/native/kw_native_popup_controller.h"
#include "shell/patcher/kw_patcher_data_parsor.h"
#include "shell/patcher/kw_patcher_local_file_manager.h"

namespace Kestrowind::Util::Patcher {

using engine::Routine;

Routine KWPatcherModule::KWPatchInit() { return RunPatch(); }

Routine KWPatcherModule::RunPatch() {
  const std::string folder = KWPatcherLocalFileManager::localFolderPath();
  const std::string file = folder + "/" + KWPatcherLocalFileManager::versionFileName;
  // Both cache files, the version file and later the content list, are written into this folder.
  engine::Files::MakeFolder(folder);

  firstConnectionFailed = !CheckVersionFileWhenFirstOpen(file);
  if (firstConnectionFailed) {
    KWLogSender::Post("patcher_error", engine::Json().Set("msg", "first_connection_failed"));
    // The dialog is not waited for and its one button quits the app; strVersionFileText stays as
    // it was.
    KWNativePopupController::ShowPopupNormal("", "fatal_failed_to_connect_to_server", engine::Application::Quit);
    co_return;
  }
  KWPatcherLocalFileManager versionFile(EngineEditor::KWSettingAppInfomation::GetPatcherUrl(), file);
  co_await versionFile.UpdateOrRead();
  strVersionFileText = versionFile.GetLocalFileText();
}

Routine KWPatcherModule::ParsingPathcerDataFromText() {
  return KWPatcherDataParsor::ParsingPathcerDataFromText(strVersionFileText);
}

bool KWPatcherModule::IsEnableInternet() {
  return engine::Web::CanResolve(engine::Settings::Text("network_test_host", "localhost"));
}

// Being offline is accepted as long as an earlier run left a cached file.
bool KWPatcherModule::CheckVersionFileWhenFirstOpen(const std::string& file) {
  return IsEnableInternet() || engine::Files::Exists(file);
}

}  // namespace Kestrowind::Util::Patcher
