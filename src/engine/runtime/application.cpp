/*
 * Keeps the application's device facts, paths and settings in one static record, and opens
 * addresses in the desktop's handler. `Reset` fills the record and should come before the getters
 * are relied on. Quitting and the frame rate are only noted here, for others to read.
 */
#include "engine/runtime/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/core/log.h"
#include "engine/drawing/display.h"
#include "engine/objects/world.h"

namespace engine {
namespace {

// The position in the table is the numeric value of `SystemLanguage`, so the two must keep the
// same order, with Unknown last.
struct LanguageName {
  const char* name;
  std::string_view code;
};

// clang-format off
constexpr LanguageName kLanguages[] = {
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"}, {"English", "en"},
    {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"}, {"German", "de"}, {"Greek", "el"},
    {"Hebrew", "he"}, {"Hungarian", "hu"}, {"Icelandic", "is"}, {"Indonesian", "id"}, {"Italian", "it"},
    {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"}, {"Lithuanian", "lt"}, {"Norwegian", "no"},
    {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"}, {"Russian", "ru"}, {"SerboCroatian", "sr"},
    {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"}, {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"},
    {"Ukrainian", "uk"}, {"Vietnamese", "vi"}, {"ChineseSimplified", "zh-Hans"}, {"ChineseTraditional", "zh-Hant"},
    {"Unknown", ""}};
// clang-format on

struct {
  DeviceFacts device;
  std::string dataPath;
  std::string contentPath;
  int frameRate = 60;
  bool quitting = false;
} application;

}  // namespace

std::string ToText(SystemLanguage language) {
  const auto index = static_cast<size_t>(language);
  // A value beyond the table is written as its number.
  return index < std::size(kLanguages) ? kLanguages[index].name : Str(static_cast<int>(language));
}

void Application::Reset(DeviceFacts device, std::string dataPath, std::string contentPath) {
  // The members not listed return to their defaults, so the frame rate is 60 again and an earlier
  // request to quit is forgotten.
  application = {std::move(device), std::move(dataPath), std::move(contentPath)};
  UrlOpened().RemoveAllListeners();
}

const DeviceFacts& Application::Device() { return application.device; }
const std::string& Application::PersistentDataPath() { return application.dataPath; }
const std::string& Application::ContentPath() { return application.contentPath; }
// Never below 1, so 0 or a negative rate becomes 1.
void Application::SetTargetFrameRate(int framesPerSecond) { application.frameRate = std::max(framesPerSecond, 1); }
int Application::TargetFrameRate() { return application.frameRate; }
void Application::AnnouncePause(bool paused) { World::Get().AnnouncePause(paused); }
void Application::Quit() { application.quitting = true; }
bool Application::Quitting() { return application.quitting; }

SystemLanguage Application::Language() {
  const auto* found = std::ranges::find(kLanguages, application.device.language, &LanguageName::code);
  // The code must match exactly: "fr" gives entry 14, but "fr-CA" finds nothing. The search then
  // ends one past the table, and the minimum brings that back to Unknown.
  return std::min(static_cast<SystemLanguage>(found - kLanguages), SystemLanguage::Unknown);
}

void Application::SetVSync(bool on) {
  // Without a live display the wish is dropped, not remembered.
  if (Display::Live()) Display::Current()->SetVSync(on);
}

Event<const std::string&>& Application::UrlOpened() {
  static Event<const std::string&> opened;
  return opened;
}

void Application::OpenUrl(const std::string& url) {
  // Without a scheme it would be taken for an option or a local file.
  const size_t colon = url.find(':');
  const std::string scheme = ToLower(url.substr(0, colon));
  // Lowering the case first makes "FILE:" count as "file:". The scheme must start with a letter
  // and hold nothing that `EscapeUrl` would change, so "-x:y" and "my app:y" are refused.
  if (colon == url.npos || scheme.empty() || !std::islower(static_cast<unsigned char>(scheme[0])) ||
      EscapeUrl(scheme) != scheme || scheme == "file") {
    return Log::Warning("Refused to open an address without a fitting scheme");
  }
  // Listeners hear of the address even when there is no display to open it on.
  UrlOpened().Invoke(url);
  if (!Display::Live()) return;
  const char* const arguments[] = {"xdg-open", url.c_str(), nullptr};
  pid_t child = 0;
  // The address is passed as one argument with no shell between, so "&" or quotes in it have no
  // special meaning. The call returns an error number, 0 for success.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0) {
    return Log::Warning("Cannot start xdg-open");
  }
  // Someone must wait for the child, or it would stay a zombie after it ends; a detached thread
  // does so without holding up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
