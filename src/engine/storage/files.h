#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// May be used from any thread. Failures are logged and answered, not thrown.
class Files final {
 public:
  static bool Exists(const std::string& path);
  // Nothing, without a log line, when there is no such file.
  static std::optional<std::string> Read(const std::string& path);
  // Replaces the file atomically and makes its folder if needed. Only the user can read it.
  static bool Write(const std::string& path, std::string_view bytes);
  static void Remove(const std::string& path);
  static bool MakeFolder(const std::string& path);
  // Renames a file that could not be understood, so that it is not overwritten unread.
  static void SetAside(const std::string& path);

  // Called once at the start, on the folder that holds what the app keeps. It removes the drafts that a
  // write cut short left behind, and finds out whether anything can be written there: when nothing can,
  // it says so once, and later writes fail without a word.
  static void OpenDataFolder(const std::string& folder);
  static bool CanWrite();
};

}  // namespace engine
