#pragma once

#include "foundation/services/service_singleton.h"
#include "shell/application/ikw_application.h"

namespace Kestrowind::Util {

// The platform object for development: it chooses the test servers.
class KWQuarnEditorApplication final : public ServiceSingleton<KWQuarnEditorApplication>, public IKWApplication {
 public:
  std::string GetDataPath() const override { return {}; }
  bool IsTestMode() const override { return true; }
  bool IsTestModeNonMessage() const override { return true; }
  std::string GetDeeplinkURL() const override { return {}; }
  bool CheckAvailableStorageSpace(uint64_t) const override { return true; }
};

}  // namespace Kestrowind::Util
