/*
 * Describes the settings for the account library and makes the record for the platform. The base
 * holds the values that the bridge passes on, and each derived record chooses its store and
 * orientation in its constructor. The factory returns the Android record.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace TheTolvenzaCompany::Membership {

// What the account library is set up with. Each platform's record fills in its own defaults.
class MemebershipSDKConfig {
 public:
  virtual ~MemebershipSDKConfig() = default;

  int Store = 0;
  bool IsTestMode = false;
  std::string SetupString;
  const std::optional<std::string> AppCMSID;
  // Fixed by the constructor; being const, it also rules out assigning one config to another.
  const bool ForceLandscapeMode;

 protected:
  explicit MemebershipSDKConfig(bool forceLandscape) : ForceLandscapeMode(forceLandscape) {}

  // Resets the store and the test mode only, so a `SetupString` that was already set survives a
  // later call.
  void SetDefaults(int store) {
    Store = store;
    IsTestMode = false;
  }
};

namespace Platforms {

class MembershipSDKConfigAndroid final : public MemebershipSDKConfig {
 public:
  // `GOOGLE` is 0 and `AMAZON` is 1; `Store` keeps the bare number.
  enum STORE { GOOGLE, AMAZON };
  MembershipSDKConfigAndroid() : MemebershipSDKConfig(true) { SetupDefaultValues(); }

  void SetupDefaultValues() { SetDefaults(GOOGLE); }
};

class MembershipSDKConfigiOS final : public MemebershipSDKConfig {
 public:
  enum MembershipPageOriention { RIGHT = 3, LEFT = 4 };

  MembershipSDKConfigiOS() : MemebershipSDKConfig(false) { SetupDefaultValues(); }

  void SetupDefaultValues() { SetDefaults(1); }
};

}  // namespace Platforms

class SDKConfigFactory final {
 public:
  // Another name for `GetSDKConfiguration`, with the same result.
  static std::unique_ptr<MemebershipSDKConfig> GetMembershipSDKConfiguration() { return GetSDKConfiguration(); }
  static std::unique_ptr<MemebershipSDKConfig> GetSDKConfiguration() {
    return std::make_unique<Platforms::MembershipSDKConfigAndroid>();
  }
};

}  // namespace TheTolvenzaCompany::Membership
