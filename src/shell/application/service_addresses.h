#pragma once

#include <string>

// Where the app's servers are. Every address is a setting: see docs/settings.md.
class ServiceAddresses final {
 public:
  // Points every address that the settings file leaves out at the local services.
  static void SetDefaults(const std::string& localRoot);
  // The content server's test or production root, as the platform object chooses, followed by `path`.
  static std::string Content(const std::string& path);
  // The content server's test or production root.
  static std::string ContentRoot(bool test);
  static bool IsTestMode();

  static std::string PrivacyPolicy();
  static std::string Terms();
  static std::string AppTerms();
  static std::string Licenses();
};
