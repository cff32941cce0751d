#pragma once

#include <optional>

#include "accounts/profiles/profile.h"
#include "engine/core/event.h"
#include "foundation/services/service_singleton.h"

// Owns the current child profile, and leads from a sign-in to the next scene.
class ProfileManager final : public Kestrowind::Util::ServiceSingleton<ProfileManager> {
 public:
  const std::optional<Profile>& GetProfile() const { return _profile; }
  // Fetches the signed-in family's profile and progress, and leads on to the map. When a fetch fails, or the
  // server has ended the sign-in, `otherwise` runs after the failure is logged; without it the error pop-up shows.
  void InitProfile(engine::Action otherwise = {});
  // With `isInit` the progress is synchronised next, and then `action` runs.
  void SyncProfile(const std::string& accessToken, bool isInit, engine::Action action = {},
                   engine::Action otherwise = {});
  void CreateProfile(const std::string& name, int age, int imageIndex);
  void UpdateProfile(const std::string& name, int age, int imageIndex);
  void SetDefaultProfile();
  void MoveToResult();
  void HandleFailure(const std::string& message, const engine::Action& otherwise = {});

  // A profile has been saved and fetched again: the profile scene shows its result panel.
  engine::Event<> onResult;

 private:
  void PostRequest(engine::Json body);

  std::optional<Profile> _profile;
  bool _isDefault = false;
};
