#pragma once

#include "engine/runtime/engine.h"

// The options of a real window of that size, over the data folder that the test's script hands in.
inline engine::EngineOptions RealWindow(const char* dataDir, int width, int height, const char* title) {
  return {.dataDir = dataDir,
          .display = engine::EngineOptions::Display::Window,
          .width = width,
          .height = height,
          .title = title};
}
