#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

// clang-format off
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
  Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
  Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
  Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on

// The language's English name, as the enumerator spells it.
std::string ToText(SystemLanguage language);

// What a phone would know about itself.
struct DeviceFacts {
  // Two letters each, as in "ko" and "KR".
  std::string language = "en";
  std::string country = "US";
  std::string model = "Linux desktop";
  // The link that opened the app, if one did.
  std::string link;
};

class Application final {
 public:
  static constexpr std::string_view kVersion = "1.0.0";

  static const DeviceFacts& Device();
  static SystemLanguage Language();
  // The folder that the app may write to.
  static const std::string& PersistentDataPath();
  // The folder that the content builder wrote.
  static const std::string& ContentPath();

  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  static void SetVSync(bool on);

  // Hands the address to the desktop, never through a shell; only when there is a window.
  static void OpenUrl(const std::string& url);
  static Event<const std::string&>& UrlOpened();

  // Tells the components of a pause or resume while the clock goes on, as when a system page covers the app.
  static void AnnouncePause(bool paused);

  // Ends the app after this frame.
  static void Quit();
  static bool Quitting();

 private:
  friend class Engine;
  static void Reset(DeviceFacts device, std::string dataPath, std::string contentPath);
};

}  // namespace engine
