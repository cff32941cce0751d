#pragma once

#include <functional>
#include <string>

#include "engine/drawing/texture.h"
#include "engine/routines/task.h"
#include "foundation/services/service_singleton.h"

// Fetches each picture once in a run, and keeps it for when the network is away.
class CacheStorageHelper final : public Kestrowind::Util::ServiceSingleton<CacheStorageHelper> {
 public:
  using TextureAction = std::function<void(engine::TexturePtr)>;

  void Init();
  // Calls nothing when the picture cannot be had.
  engine::Routine CorRequestTexture(std::string url, TextureAction received);

 private:
  std::function<engine::Task<engine::TexturePtr>(std::string)> _request;
};
