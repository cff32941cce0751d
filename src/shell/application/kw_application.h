#pragma once

#include "foundation/services/service_singleton.h"
#include "shell/application/ikw_application.h"

namespace Kestrowind::Util {

// The app's first service. Static services start their routines on it.
class KWApplication final : public ServiceSingleton<KWApplication> {
 public:
  static void InitApplication();
  // The platform object, also before the root's first frame.
  static IKWApplication& Platform();

  // Null until the root's first frame.
  IKWApplication* application = nullptr;

 private:
  void Start() override;
  void AppFirstOpen();
  void InitSDK();
};

}  // namespace Kestrowind::Util
