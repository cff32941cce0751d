#include "foundation/services/service_singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/strings.h"

namespace Kestrowind::Util {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return engine::Replace(name ? name.get() : type.name(), "::", ".");
}

}  // namespace Kestrowind::Util
