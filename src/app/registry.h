#pragma once

namespace app {

// Makes every scene, template and data class known to the engine.
void RegisterEverything();

}  // namespace app
