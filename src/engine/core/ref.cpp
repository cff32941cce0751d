#include "engine/core/ref.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

void Lifeline::Release() {
  if (--_state->holders == 0) delete _state;
}

void ThrowDeadRef(const char* function) {
  // The compiler's name for the function ends in "[with T = Type]".
  std::string_view type = function;
  type.remove_prefix(type.rfind("= ") + 2);
  type.remove_suffix(1);
  throw std::logic_error("use of a missing or destroyed " + std::string(type));
}

}  // namespace engine
