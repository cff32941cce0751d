#pragma once

#include <optional>

#include "accounts/profiles/profile.h"
#include "engine/core/event.h"
#include "foundation/services/service_singleton.h"

// Owns the current child profile, and leads from a sign-in to the next scene.
class ProfileManager final : public Kestrowind::Util::ServiceSingleton<ProfileManager> {
 public:
  const std::optional<Profile>& GetProfile() const { return _profile; }
  void InitProfile();
  // With `isInit` the progress is synchronised next, and then `action` runs.
  void SyncProfile(const std::string& accessToken, bool isInit, engine::Action action = {});
  void CreateProfile(const std::string& name, int age, int imageIndex);
  void UpdateProfile(const std::string& name, int age, int imageIndex);
  void SetDefaultProfile();
  void MoveToResult();
  void HandleFailure(const std::string& message);

  // A profile has been saved and fetched again: the profile scene shows its result panel.
  engine::Event<> onResult;

 private:
  void PostRequest(engine::Json body);

  std::optional<Profile> _profile;
  bool _isDefault = false;
};
