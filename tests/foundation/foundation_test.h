/*
 * Gives tests an engine with the foundation registered and, for those that ask, services running
 * locally to which the default addresses point.
 */
#pragma once

#include <memory>

#include "engine/storage/settings.h"
#include "foundation/foundation.h"
#include "local_services/local_services.h"
#include "shell/application/service_addresses.h"
#include "tests/support/engine_test.h"

// The engine with the foundation registered.
class FoundationTest : public EngineTest {
 protected:
  explicit FoundationTest(engine::EngineOptions options = {}) : EngineTest(std::move(options)) { RegisterFoundation(); }

  void StartLocalServices() {
    services = std::make_unique<local_services::LocalServices>(
        local_services::Options{dataDir, engine::Engine::DefaultContentDir()});
    ServiceAddresses::SetDefaults(services->Root());
  }

  // Destroyed before the engine, as members go before the base class.
  std::unique_ptr<local_services::LocalServices> services;
};
