/*
 * Sends event records to the log server and keeps those that fail for a later send. Post starts a
 * routine on KWApplication, which must exist by then. The routine stamps the record, packs it with
 * the waiting ones into a Shipment and sends them all in one request under a common header. How
 * the Shipment ends decides whether records leave the file or join it.
 */
#include "shell/event_log/kw_log_sender.h"

#include "engine/core/strings.h"
#include "engine/runtime/application.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "foundation/utils/date_time_utils.h"
#include "platform/device/android.h"
#include "shell/application/kw_application.h"
#include "shell/event_log/failed_event_file.h"
#include "shell/event_log/time_checker.h"
#include "shell/native/kw_native_manager.h"

namespace Kestrowind::Util {

using namespace engine;
using EngineEditor::KWSettingAppInfomation;

namespace {

// One send's records. It carries the waiting ones along unless another send already does, and they leave the file
// only once they have arrived. Its own join the file if it ends in any other way, also when the app quits.
class Shipment final {
 public:
  explicit Shipment(std::vector<KWEventLog> records) : _own(std::move(records)) {
    if (!carrying) _carried = _file.Read();
    // The flag stays up when another send has raised it; this one then carries nothing, and its
    // destructor leaves the flag alone.
    carrying |= !_carried.empty();
  }
  // A copy would save the same records a second time in its destructor.
  Shipment(const Shipment&) = delete;

  ~Shipment() {
    if (!_own.empty()) _file.Prepend(std::move(_own));
    if (!_carried.empty()) carrying = false;
  }

  Json ToJson() const {
    Json log = Json::Array();
    for (const auto* records : {&_own, &_carried}) {
      for (const KWEventLog& record : *records) {
        Json entry = Json::Object({{"event", record.name}, {"time", record.time}});
        for (const auto& [key, value] : record.data.Members()) entry.Set(key, value);
        log.Add(std::move(entry));
      }
    }
    return log;
  }

  void Arrived() {
    // Emptied so that the destructor has nothing left to save.
    _own.clear();
    if (!_carried.empty()) _file.RemoveLast(_carried.size());
  }

 private:
  inline static bool carrying = false;

  const FailedEventFile _file;
  std::vector<KWEventLog> _own;
  std::vector<KWEventLog> _carried;
};

WebRequest LogRequest(Json report, Json log) {
  // `report` is a copy, so the shared header does not keep the log of one send for the next.
  report.Set("log", std::move(log));
  return {.url = Settings::Text("log_root") + "/q.php",
          .method = "POST",
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = "data=" + report.Dump(2)};
}

}  // namespace

// Stamps the time of creation and not of sending, so a record that is sent again later still tells
// when its event happened.
KWEventLog::KWEventLog(std::string name, Json data)
    : name(std::move(name)),
      time(DateTimeUtils::ConvertDateTimeToText(DateTimeUtils::Now(), "yyyy-MM-dd HH:mm:ss")),
      data(std::move(data)) {}

void KWLogSender::Post(std::string name, Json data) {
  KWApplication::Instance()->StartRoutine(SendEventLog(std::move(name), std::move(data)));
}

Routine KWLogSender::SendEventLog(std::string name, Json data) {
  const KWEventLog record(std::move(name), std::move(data));
  co_await SendEventLog(record);
  TimeChecker::Instance();
}

Routine KWLogSender::SendEventLog(KWEventLog record) { return SendEventLog(std::vector{std::move(record)}); }

Routine KWLogSender::SendEventLog(std::vector<KWEventLog> records) {
  // Built on the first send and then reused, so language and country stay as they were at that
  // moment.
  if (header.IsNull()) SetUserData();
  // Muted records are dropped here, before there is a Shipment that would save them.
  if (KWSettingAppInfomation::Instance().MuteEventLog) co_return;
  Shipment shipment(std::move(records));
  const WebRequest request = LogRequest(header, shipment.ToJson());
  const WebResponse response = co_await Web::Send(request);
  // Any other status, 204 included, counts as not arrived, and the send's own records go into the
  // file.
  if (response.Ok() && response.status == 200) shipment.Arrived();
}

void KWLogSender::SaveFailedLog(const std::vector<KWEventLog>& records) { FailedEventFile().Prepend(records); }

void KWLogSender::SetUserData() {
  // The device type enters the header only as the variant: "galtab" for a tablet and "gals" for
  // every other type.
  const bool tablet = KWSettingAppInfomation::GetdeviceType() == DeviceType::Tablet;
  header = Json::Object({{"cms_id", KWSettingAppInfomation::GetAppId()},
                         {"lang", KWNativeManager::GetLanguageCodeFromNative()},
                         {"country", ToLower(KWNativeManager::GetCountryCodeFromNative())},
                         {"timezone", platform::Android::UtcOffsetSeconds()},
                         {"os", "android"},
                         {"os_ver", KWNativeManager::GetOsVersion()},
                         {"id", platform::Android::DeviceId()},
                         {"device", Application::Device().model},
                         {"app_ver", Application::kVersion},
                         {"app_id", KWSettingAppInfomation::GetstoreId()},
                         {"variant", tablet ? "galtab" : "gals"}});
}

}  // namespace Kestrowind::Util
