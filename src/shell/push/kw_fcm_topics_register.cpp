/*
 * Registers the device for push messages and keeps its topic subscriptions in step with language,
 * country and time zone. InitUserInfoFCM fills userInfo first, because the topic work reads the
 * language and country back from it. The topics held are saved in the preferences, and a run
 * changes just the difference between those and the wanted ones.
 */
#include "shell/push/kw_fcm_topics_register.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/application.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "platform/app_services/app_services.h"
#include "platform/device/android.h"
#include "shell/native/kw_native_manager.h"

using namespace engine;
using platform::Android;

namespace {

using Topics = std::vector<std::string>;

constexpr auto TopicCountKey = "kw_topic_count";

std::string TopicKey(int position) { return "kw_topic_" + Padded(position, 2); }

bool IsAmong(const std::string& code, std::string_view codes) {
  return std::ranges::count(Split(codes, ' '), code) > 0;
}

// In the order of `topics`, each once.
Topics Except(const Topics& topics, const Topics& leftOut) {
  Topics rest;
  for (const std::string& topic : topics) {
    if (!std::ranges::count(leftOut, topic) && !std::ranges::count(rest, topic)) rest.push_back(topic);
  }
  return rest;
}

Topics SavedTopics() {
  Topics saved;
  for (int position = 1; position <= Prefs::GetInt(TopicCountKey); ++position) {
    saved.push_back(Prefs::GetString(TopicKey(position)));
  }
  return saved;
}

void SaveTopics(const Topics& topics) {
  // The old keys go while the old count still stands. Otherwise a change from 12 topics to 9 would
  // leave positions 10 to 12 behind.
  for (int position = 1; position <= Prefs::GetInt(TopicCountKey); ++position) Prefs::DeleteKey(TopicKey(position));
  int count = 0;
  for (const std::string& topic : topics) Prefs::SetString(TopicKey(++count), topic);
  Prefs::SetInt(TopicCountKey, count);
}

// Answers the topics for which it worked.
Task<Topics> ChangeSubscriptions(Topics topics, bool subscribe) {
  Topics changed;
  for (const std::string& topic : topics) {
    auto& services = platform::AppServices::Default();
    const Task<> change = subscribe ? services.Subscribe(topic) : services.Unsubscribe(topic);
    // A failure is caught inside the loop, so the topics after it are still tried.
    try {
      co_await change;
      Log::Debug(subscribe ? "Subscribe topic : " : "Unsubscribe topic : ", topic);
      changed.push_back(topic);
    } catch (const std::exception& failure) {
      Log::Warning(subscribe ? "Failed register topic : " : "Failed unregister topic : ", failure.what());
    }
  }
  co_return changed;
}

// Chinese is also told apart by its script. Empty for any other language.
std::string ScriptOf(const std::vector<std::string>& parts, const std::string& country) {
  if (parts[0] != "zh") return {};
  if (parts.size() == 1) return IsAmong(country, "CN SG") ? "Hans" : "Hant";
  // The second part is a script when it is three letters or longer, or when a third part follows:
  // "zh-Hant-TW" gives "Hant", while "zh-TW" gives none.
  return (parts.size() == 2 && parts[1].size() >= 3) || parts.size() == 3 ? parts[1] : "";
}

std::string RegionOf(const std::vector<std::string>& parts, const std::string& country) {
  // "pt-BR" gives "BR" and "zh-Hant-TW" gives "TW"; "en" and "zh-Hant" name no region and take the
  // country.
  if (parts.size() == 2 && parts[1].size() == 2) return parts[1];
  return parts.size() == 3 ? parts[2] : country;
}

}  // namespace

void KWFCMTopicsRegister::OnMessageReceived(const std::string& sender) {
  Log::Debug("Received a new message from: ", sender);
}

void KWFCMTopicsRegister::InitUserInfoFCM() {
  using Kestrowind::Util::KWNativeManager;
  // A filled userInfo marks the device as registered, so a second call throws. deviceTokekn goes
  // into the record below and has to be set by then.
  if (!userInfo.IsNull()) throw std::logic_error("the device is already registered");
  const std::string appId = Kestrowind::Util::EngineEditor::KWSettingAppInfomation::GetAppId();
  userInfo = Json::Object({{"method", "fcm"},
                           {"appname", appId},
                           {"appversion", Application::kVersion},
                           {"deviceuid", Android::DeviceId()},
                           {"devicetoken", deviceTokekn},
                           {"devicename", Android::DeviceName()},
                           {"devicemodel", Application::Device().model},
                           {"deviceversion", KWNativeManager::GetOsVersion()},
                           {"language", KWNativeManager::GetLanguageCodeFromNative()},
                           {"timezone", Android::UtcOffsetSeconds()},
                           {"country", ToLower(KWNativeManager::GetCountryCodeFromNative())},
                           {"status", "active"}});
  // Not waited for: the topics are handled whether or not the server accepts the record.
  RegisterTokenToServer(Settings::Text("push_root") + "/" + appId + "/subscribe/", userInfo);
  RegisterSubscriptTopics();
}

Task<> KWFCMTopicsRegister::RegisterTokenToServer(std::string url, Json record) {
  Log::Debug("request url : ", url);
  const WebRequest request{
      .url = url, .method = "POST", .headers = {{"Content-Type", "application/json"}}, .body = record.Dump(2)};
  const WebResponse response = co_await Web::Send(request);
  if (!response.Ok()) co_return Log::Warning("request error :", response.status, "-", response.error);
  Log::Debug("Complete : ", response.status);
  Log::Debug("Respon : ", response.headers);
}

void KWFCMTopicsRegister::RegisterSubscriptTopics() {
  InitSubscriptTopics().Then([] {},
                             [](const std::string& message) { Log::Error("Failed subscript topic : ", message); });
}

Task<> KWFCMTopicsRegister::InitSubscriptTopics() {
  const std::string language = userInfo["language"].Text();
  Log::Debug("preflang : ", language);
  // The record holds the country in lower case, but the code lists and topic names use upper case.
  const Topics wanted = WantedTopics(language, ToUpper(userInfo["country"].Text()), Android::UtcOffsetSeconds());
  const Topics saved = SavedTopics();

  const Topics removed = co_await ChangeSubscriptions(Except(saved, wanted), false);
  Topics held = co_await ChangeSubscriptions(Except(wanted, saved), true);
  // With a and b saved and b and c wanted, a is dropped and c is added. If dropping a fails, it
  // stays in the list and is tried again next time; if adding c fails, it is left out and so
  // counts as missing next time.
  std::ranges::copy(Except(saved, removed), std::back_inserter(held));
  SaveTopics(held);
}

// For "zh-Hant-TW", "TW" and 28800 the topics are kw_lang_zh-Hant, kw_lang_cjk, kw_lang_zh-TW,
// kw_lang_zh, kw_country_TW, kw_tz_8 and the one for the package name.
Topics KWFCMTopicsRegister::WantedTopics(const std::string& language, const std::string& country,
                                         int utcOffsetSeconds) {
  auto parts = Split(language, '-');
  if (parts.empty()) parts.emplace_back();
  // Android still reports the old codes of Hebrew and Indonesian.
  const std::string lang = parts[0] == "iw" ? "he" : parts[0] == "in" ? "id" : parts[0];

  Topics topics;
  if (const std::string script = ScriptOf(parts, country); !script.empty()) topics.push_back("kw_lang_zh-" + script);
  // This topic comes on top of the language's own: "sv" gets both kw_lang_etc and kw_lang_sv.
  if (!IsAmong(lang, "zh ko de ru ms es en vi pt ar hi id ja th nl fr it el")) topics.push_back("kw_lang_etc");
  if (IsAmong(lang, "zh ko ja")) topics.push_back("kw_lang_cjk");
  if (IsAmong(lang, "en es pt zh")) topics.push_back("kw_lang_" + lang + "-" + RegionOf(parts, country));
  topics.push_back("kw_lang_" + lang);
  if (!IsAmong(country, "TW KR DE RU MY MX US VN BR ES AE GB IN ID JP CN TH HK NL FR IT GR")) {
    topics.push_back("kw_country_etc");
  }
  topics.push_back("kw_country_" + country);
  // Whole hours, cut towards zero: 19800 seconds gives 5 and -12600 gives -3.
  topics.push_back(Str("kw_tz_", utcOffsetSeconds / 3600));
  topics.push_back("kw_appid_" + Android::PackageName());
  return topics;
}
