/*
 * Turns the version text into the fields of KWPatchDataContainer, offers an update where the store
 * has a newer version, then fetches and reads the content list. ParsingPathcerDataFromText leads
 * the run: the version file comes first, because both the update check and the address of the
 * content list are taken from it. A JsonError from either file is caught and logged in its reader,
 * so the container may be only partly filled afterwards.
 */
#include "shell/patcher/kw_patcher_data_parsor.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/translations.h"
#include "engine/core/log.h"
#include "engine/routines/wait.h"
#include "engine/runtime/application.h"
#include "foundation/services/common_constant.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "shell/event_log/kw_log_sender.h"
#include "shell/native/kw_native_manager.h"
#include "shell/native/kw_native_popup_controller.h"
#include "shell/patcher/kw_patch_data_container.h"
#include "shell/patcher/kw_patcher_local_file_manager.h"

namespace Kestrowind::Util::Patcher {

using namespace engine;
using Container = KWPatchDataContainer;

namespace {

std::string PlainText(const Json& value) { return value.IsText() ? value.Text() : value.Dump(); }

// The servers write integers as numbers or as texts.
template <class Integer>
std::optional<Integer> AsInteger(const Json& value) {
  // The whole text has to be one number in range: 12 and "12" both give 12, while "12a", "1.5", an
  // empty text or an overflow gives nothing.
  const std::string text = PlainText(value);
  Integer number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

const Json& Required(const Json& object, const std::string& key, bool (Json::*isRightKind)() const = nullptr) {
  if (!object.Has(key)) throw JsonError(key + " is missing");
  if (isRightKind && !(object[key].*isRightKind)()) throw JsonError(key + " is of the wrong kind");
  return object[key];
}

template <class Integer>
Integer RequiredInteger(const Json& object, const std::string& key) {
  if (const auto number = AsInteger<Integer>(Required(object, key))) return *number;
  throw JsonError(key + " is not an integer");
}

// Each value is stored as it is read, so a failure keeps those before it.
void ReadVersionFile(const std::string& text) try {
  const Json file = Json::Parse(text);
  Container::joAppInfo = Required(file, "app_info", &Json::IsObject);
  Container::joCdnListData = Required(file, "listdata", &Json::IsObject);
  const auto& events = Required(file, "event", &Json::IsArray).Items();
  // The events are checked together before they are stored, so one wrong entry leaves
  // joEventListData as it was and also keeps the notice and the version from being read.
  if (!std::ranges::all_of(events, &Json::IsObject)) throw JsonError("an event is not an object");
  Container::joEventListData = events;
  Container::strAppNotice = PlainText(Required(file, "notice"));
  Container::nAppVersion = RequiredInteger<int>(file, "version");
} catch (const JsonError& failure) {
  Log::Error("[Exception] ParsingPathcerDataFromText : ", failure.what());
}

// Entries gather in a local list that replaces the container's only after the last one was read.
// One bad entry therefore drops the whole new list, and an empty list replaces nothing.
void ReadContentList(const std::string& text) try {
  const Json list = Json::Parse(text);
  std::vector<KWDLCInfo> files;
  for (const Json& entry : list["data"]["album_list"].Items()) {
    const Json& data = entry["data"];
    files.push_back({RequiredInteger<int>(entry, "album_item_id"), RequiredInteger<uint64_t>(data, "size"),
                     PlainText(Required(entry, "lang")), PlainText(Required(data, "checksum")),
                     PlainText(Required(data, "url"))});
  }
  if (!files.empty()) Container::lstDLCInfo = std::move(files);
} catch (const JsonError& failure) {
  Log::Error("[Exception] CreateCdnDataList : ", failure.what());
}

// Commas count as dots and what follows the second number is ignored: "1,4.2" gives 1 and 4. A
// single number such as "7" gives nothing.
std::optional<std::pair<int, int>> MajorAndMinor(const std::string& version) {
  const auto parts = Split(Replace(version, ",", "."), '.');
  if (parts.size() < 2) return std::nullopt;
  const auto major = ParseInt(Trim(parts[0]));
  const auto minor = ParseInt(Trim(parts[1]));
  return major && minor ? std::optional(std::pair(*major, *minor)) : std::nullopt;
}

void LogUpdateAnswer(const char* button) { KWLogSender::Post("patcher_update", Json().Set("button", button)); }

}  // namespace

Routine KWPatcherDataParsor::ParsingPathcerDataFromText(std::string versionText) {
  updatePending = false;
  if (versionText.empty()) co_return Log::Error("[Exception] version text is invailable");
  ReadVersionFile(versionText);
  // This waits a frame after putting up a notice, not for the answer, so the content list is
  // fetched while the dialog may still be open.
  if (Container::joAppInfo) co_await ParsingAppInfo();
  if (!Container::joCdnListData) co_return;

  KWPatcherLocalFileManager list(
      (*Container::joCdnListData)["url"].TextOr(),
      KWPatcherLocalFileManager::localFolderPath() + "/" + KWPatcherLocalFileManager::cdnListFileName);
  co_await list.UpdateOrRead();
  // The text is empty when the download failed or no cached file was found; the list already in
  // the container then stays.
  if (!list.GetLocalFileText().empty()) co_await CreateCdnDataList(list.GetLocalFileText());
}

Routine KWPatcherDataParsor::CreateCdnDataList(std::string listText) {
  ReadContentList(listText);
  co_await NextFrame();
}

bool KWPatcherDataParsor::IsNewer(const std::string& storeVersion, const std::string& appVersion) {
  const auto store = MajorAndMinor(storeVersion);
  const auto app = MajorAndMinor(appVersion);
  // Pairs compare the major number first, then the minor, both as numbers: 1.10 is newer than 1.9,
  // and 2.0 newer than 1.10.
  return store && app && *store > *app;
}

Routine KWPatcherDataParsor::ParsingAppInfo() {
  const Json info = Container::joAppInfo.value_or(Json());
  const std::string version = PlainText(info["version"]);
  const auto force = AsInteger<int>(info["force_update"]);
  // A readable force_update is needed for any notice. Its value only decides whether the user may
  // put the update off: with 0 there is a cancel button, otherwise not.
  CommonData::NeedToUpdate = force && IsNewer(version, std::string(Application::kVersion));
  Log::Debug("app version ", Application::kVersion, ", store version ", version, ", update ", CommonData::NeedToUpdate);
  if (!CommonData::NeedToUpdate) co_return;
  ShowUpdateNotice(*force != 0);
  co_await NextFrame();
}

void KWPatcherDataParsor::ShowUpdateNotice(bool forced) {
  const std::string message = Translations::Get("notice_update_detail");
  // An optional update without a message text is passed over; a forced one is shown even then.
  if (!forced && message.empty()) return;
  const Action putOff = [] {
    LogUpdateAnswer("close");
    updatePending = false;
  };
  updatePending = true;
  // An empty cancel action makes ShowPopup leave out the second button, so a forced notice offers
  // only the update.
  KWNativePopupController::ShowPopupCustom(Translations::Get("notice_update_header"), message,
                                           Translations::Get("notice_update_ok"), {}, ActionForceUpdate,
                                           forced ? nullptr : putOff);
}

void KWPatcherDataParsor::ActionForceUpdate() {
  using EngineEditor::KWSettingAppInfomation;
  LogUpdateAnswer("ok");
  const bool amazon = KWSettingAppInfomation::GetCurrentAndroidPlatform() == AndroidPlatform::Amazon;
  // Where no store opens, the app stays so that its toast can be read.
  if (KWNativeManager::OpenLink(
          Str(amazon ? "amzn://apps/android?p=" : "market://details?id=", KWSettingAppInfomation::GetstoreId()))) {
    Application::Quit();
  }
}

}  // namespace Kestrowind::Util::Patcher
