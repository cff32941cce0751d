/*
 * Creates the host objects for service singletons and applies the frame settings whenever a
 * service awakes.
 */
#include "foundation/services/service_singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/strings.h"
#include "engine/runtime/application.h"

namespace Kestrowind::Util {

engine::Ref<engine::Object> Service::CreateHost(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. If it fails, the raw type name is used.
  // PopupManager's host becomes "TheTolvenzaCompany.English.UI.PopupManager".
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const auto host = engine::Object::Create(engine::Replace(name ? name.get() : type.name(), "::", "."));
  engine::KeepAcrossScenes(host);
  return host;
}

void Service::Awake() {
  engine::Application::SetVSync(false);
  engine::Application::SetTargetFrameRate(nFrameRate);
}

}  // namespace Kestrowind::Util
