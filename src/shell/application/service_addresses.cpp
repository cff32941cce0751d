/*
 * Builds the server addresses from settings. SetDefaults supplies local values under the keys that
 * the other methods read; those methods look the settings up on each call and store nothing
 * themselves. Content asks the platform object whether the test root or the production root
 * applies.
 */
#include "shell/application/service_addresses.h"

#include "engine/storage/settings.h"
#include "shell/application/kw_application.h"

using engine::Settings;

void ServiceAddresses::SetDefaults(const std::string& localRoot) {
  for (const char* key : {"content_root", "content_test_root", "image_root", "handwriting_root", "account_root",
                          "log_root", "push_root", "link_root"}) {
    Settings::SetDefault(key, localRoot);
  }
  // The two version defaults differ, "/app/version" and "/version", while both bundle roots get
  // the same folder.
  Settings::SetDefault("version_root", localRoot + "/app/version");
  Settings::SetDefault("version_test_root", localRoot + "/version");
  Settings::SetDefault("bundle_root", localRoot + "/bundles");
  Settings::SetDefault("bundle_test_root", localRoot + "/bundles");
  Settings::SetDefault("licenses_url", localRoot + "/licenses");
  Settings::SetDefault("help_url", localRoot + "/help");
  Settings::SetDefault("support_email", "support@gubblefin.example");
}

// Joined without a separator, so `path` has to bring its own slash unless the root ends in one.
std::string ServiceAddresses::Content(const std::string& path) { return ContentRoot(IsTestMode()) + path; }

std::string ServiceAddresses::ContentRoot(bool test) {
  return Settings::Text(test ? "content_test_root" : "content_root");
}

bool ServiceAddresses::IsTestMode() { return Kestrowind::Util::KWApplication::Platform().IsTestModeNonMessage(); }

std::string ServiceAddresses::PrivacyPolicy() { return Settings::Text("link_root") + "/9397/"; }

std::string ServiceAddresses::Terms() { return Settings::Text("link_root") + "/9401/"; }

std::string ServiceAddresses::AppTerms() { return Settings::Text("link_root") + "/9403/"; }

std::string ServiceAddresses::Licenses() { return Settings::Text("licenses_url"); }
