#include "app/registry.h"

namespace app {

void RegisterEverything() {}

}  // namespace app
