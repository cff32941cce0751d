#pragma once

#include <memory>
#include <string>

#include "engine/runtime/engine.h"

namespace local_services {
class LocalServices;
}

namespace app {

// The whole program: the local services, the engine, and the app's scenes and templates on top of them.
class App final {
 public:
  // Settings that are not set by now get their defaults.
  explicit App(const engine::EngineOptions& options);
  ~App();

  // Opens the first scene, the intro unless another is named, and starts the app's services. Throws for
  // an unknown scene.
  void Start(const std::string& scene = {});

  engine::Engine& GetEngine() { return _engine; }

 private:
  std::unique_ptr<local_services::LocalServices> _services;
  engine::Engine _engine;
};

}  // namespace app
