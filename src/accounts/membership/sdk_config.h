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
  const bool ForceLandscapeMode;

 protected:
  MemebershipSDKConfig(int store, bool forceLandscape) : Store(store), ForceLandscapeMode(forceLandscape) {}
};

namespace Platforms {

class MembershipSDKConfigAndroid final : public MemebershipSDKConfig {
 public:
  enum STORE { GOOGLE, AMAZON };
  MembershipSDKConfigAndroid() : MemebershipSDKConfig(GOOGLE, true) {}
};

class MembershipSDKConfigiOS final : public MemebershipSDKConfig {
 public:
  MembershipSDKConfigiOS() : MemebershipSDKConfig(1, false) {}
};

}  // namespace Platforms

class SDKConfigFactory final {
 public:
  static std::unique_ptr<MemebershipSDKConfig> GetMembershipSDKConfiguration() { return GetSDKConfiguration(); }
  static std::unique_ptr<MemebershipSDKConfig> GetSDKConfiguration() {
    return std::make_unique<Platforms::MembershipSDKConfigAndroid>();
  }
};

}  // namespace TheTolvenzaCompany::Membership
