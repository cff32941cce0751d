/*
 * Requests the profile list, creates an entry from the template for each profile, and fills in its
 * picture when the texture arrives. A failed request is logged and ends the task before any entry
 * is made.
 */
#include "shell/test_scenes/sample_profile.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/profiles/profile.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "engine/widgets/image.h"
#include "foundation/utils/cache_storage_helper.h"

using namespace engine;

void SampleProfile::Start() {
  Kestrowind::Tvz::MembershipManager::FetchUserInfo([](const auto& result) { accessToken = result.accessToken; });
  CacheStorageHelper::Instance()->Init();
  ShowProfiles();
}

Task<> SampleProfile::ShowProfiles() {
  const WebRequest request{.url = Settings::Text("content_test_root") + "/api/v1/profile",
                           .headers = {{"Authorization", "Bearer " + accessToken}}};
  // Declared outside the try block so that the loop below can still use it.
  Json profiles;
  try {
    profiles = co_await RestClient::Get(request);
  } catch (const std::runtime_error& failure) {
    co_return Log::Error("[Exception] ", failure.what());
  }
  if (profiles.Items().empty()) Log::Info("No Profile");
  for (const Json& profile : profiles.Items()) {
    // Each entry exists before its picture does. The routines are not awaited, so pictures may
    // arrive in a different order from the profiles.
    if (obj) StartRoutine(CorRequestTexture(Profile::FromJson(profile).image.src, Instantiate(obj, &Owner())));
  }
}

Routine SampleProfile::CorRequestTexture(std::string url, Ref<Object> entry) {
  // The callback holds its own copy of the entry reference, which ties each texture to the entry
  // it was requested for.
  return CacheStorageHelper::Instance()->CorRequestTexture(
      std::move(url), [entry](TexturePtr texture) { entry->Get<Image>()->SetTexture(std::move(texture)); });
}

void SampleProfile::SetProfileURL(const std::string& url) {
  Log::Info("[Profile] Set profile url: ", url);
  Prefs::SetString("profileURL", url);
}
