#include "app/registry.h"

#include "foundation/foundation.h"
#include "lessons/lessons.h"

namespace app {

void RegisterEverything() {
  RegisterFoundation();
  RegisterLessons();
}

}  // namespace app
