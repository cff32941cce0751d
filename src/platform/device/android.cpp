/*
 * Answers the game's questions about its Android device from the desktop system, the settings and
 * the system store. It also opens addresses in other programs and delivers messages to named
 * objects. Work that ends on another thread, or must not run inside the caller, returns through
 * PostToMainThread.
 */
#include "platform/device/android.h"

#include <sodium.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/objects/object.h"
#include "engine/routines/worker.h"
#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"
#include "engine/storage/settings.h"
#include "platform/device/system_store.h"

namespace platform {

using engine::Application;
using engine::Settings;

std::string Android::LocaleCountry() { return Application::Device().country; }

std::string Android::LocaleLanguage() { return Application::Device().language; }

std::string Android::OsRelease() {
  // Zeroed first, so a failed uname yields an empty text.
  utsname system{};
  uname(&system);
  return system.release;
}

std::string Android::PackageName() { return "example.tolvenza.gubblefin"; }

std::string Android::DeviceId() {
  std::string id = SystemStore::Read("device_id").TextOr();
  // Made at the first request and stored, so later calls return the same id; if the write fails,
  // the next call makes a new one.
  if (id.empty()) SystemStore::Write("device_id", id = NewGuid());
  return id;
}

std::string Android::DeviceName() {
  utsname system{};
  uname(&system);
  return system.nodename;
}

int Android::UtcOffsetSeconds() {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::Calendar());
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC with daylight saving included: 7200 at two hours ahead.
  return static_cast<int>(local.tm_gmtoff);
}

// A desktop that does not say has the density that its systems assume.
float Android::DotsPerInch() {
  const float dots = engine::Screen::DotsPerInch();
  return dots > 0 ? dots : 96;
}

std::string Android::LaunchLink() { return Application::Device().link; }

uint64_t Android::FreeBytes() {
  std::error_code error;
  const auto space = std::filesystem::space(Application::PersistentDataPath(), error);
  return error ? 0 : space.available;
}

int Android::NavigationBarHeight() { return Settings::Get("navigation_bar_height").IntOr(0); }

bool Android::CanView(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  auto schemes = Settings::Get("installed_schemes").Texts();
  schemes.insert(schemes.end(), {"http", "https", "mailto"});
  return std::ranges::count(schemes, engine::ToLower(url.substr(0, colon))) > 0;
}

bool Android::View(const std::string& url, std::function<void()> failed) {
  if (!CanView(url)) return false;
  // Without a window, or with nobody to tell of a failure, the exit status is not needed.
  if (!engine::Screen::IsWindowed() || !failed) {
    Application::OpenUrl(url);
    return true;
  }
  // The desktop's opener says only by its exit status whether anything opened the address.
  Application::UrlOpened().Invoke(url);
  // The address is passed as an argument of its own and no shell reads it, so characters such as
  // "&" arrive unchanged.
  const char* const arguments[] = {"xdg-open", url.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) != 0) {
    // The result stays true, as a viewer is listed for the scheme; the failure is reported through
    // the callback, after View has returned.
    engine::PostToMainThread(std::move(failed));
    return true;
  }
  // Waiting blocks until the opener ends, so it has a thread of its own. It also collects the
  // child, which would otherwise remain as a zombie.
  std::thread([child, failed = std::move(failed)]() mutable {
    int status = 0;
    const bool opened = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!opened) engine::PostToMainThread(std::move(failed));
  }).detach();
  return true;
}

void Android::SendMessage(std::string objectName, std::string message, std::string argument) {
  // The texts are copied, since the caller is gone when this runs. The object is looked up only
  // then, so it must exist at delivery, not at sending.
  engine::PostToMainThread([=] {
    const auto object = engine::Find(objectName);
    const auto receiver = object ? object->Get<MessageReceiver>() : nullptr;
    if (!receiver) return engine::Log::Error("No object \"", objectName, "\" takes the message ", message);
    receiver->OnMessage(message, argument);
  });
}

std::string NewGuid() {
  std::array<unsigned char, 16> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  // These two lines set the version 4 and variant bits of a random GUID: 0xa7 becomes 0x47 in byte
  // 6, and 0xf3 becomes 0xb3 in byte 8.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  // Room for 32 hexadecimal digits and the closing zero.
  std::array<char, 33> digits;
  std::string guid = sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
  // Inserted from the back, so that no hyphen shifts the places still to come; the groups are 8,
  // 4, 4, 4 and 12 digits long.
  for (const int place : {20, 16, 12, 8}) guid.insert(place, "-");
  return guid;
}

}  // namespace platform
