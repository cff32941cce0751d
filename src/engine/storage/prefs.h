#pragma once

#include <optional>
#include <string>

namespace engine {

// The preference store. All changes of one frame reach the disk together, at its end. A value of another
// type counts as absent.
class Prefs final {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  // A number of any size, whole or not; nothing when it is absent or of another type.
  static std::optional<double> GetNumber(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Writes the changes now.
  static void Save();

 private:
  friend class Engine;
  static void Open(const std::string& path);
  static void EndFrame();
};

}  // namespace engine
