/*
 * The platform object for Android. Both test flags are false, so it chooses the production roots.
 * GetDeeplinkURL and GetNaviHeight return stored values, which are empty and 0 until the device
 * has been asked.
 */
#pragma once

#include "foundation/services/service_singleton.h"
#include "shell/application/ikw_application.h"

namespace Kestrowind::Util {

class KWAndroidApplication final : public ServiceSingleton<KWAndroidApplication>, public IKWApplication {
 public:
  std::string GetDataPath() const override;
  bool IsTestMode() const override { return false; }
  bool IsTestModeNonMessage() const override { return false; }
  std::string GetDeeplinkURL() const override { return deepLinkURL; }
  bool CheckAvailableStorageSpace(uint64_t checkSize) const override;
  int GetNaviHeight() const { return nSoftNaviHeight; }

  // Pixels.
  int nSoftNaviHeight = 0;

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void SetSoftNaviInfo();

  std::string deepLinkURL;
};

}  // namespace Kestrowind::Util
