/*
 * Brings the program up in order: local services, engine, registered scenes, then the first scene.
 */
#include "app/app.h"

#include <stdexcept>

#include "app/registry.h"
#include "engine/objects/scenes.h"
#include "foundation/language/kw_language_manager.h"
#include "local_services/local_services.h"
#include "shell/application/service_addresses.h"
#include "shell/shell.h"

namespace app {

App::App(const engine::EngineOptions& options)
    : _services(std::make_unique<local_services::LocalServices>(local_services::Options{
          .dataFolder = options.dataDir,
          .contentFolder = options.contentDir.empty() ? engine::Engine::DefaultContentDir() : options.contentDir})),
      _engine(options) {
  // Needs the root address of the services, so they are made first.
  ServiceAddresses::SetDefaults(_services->Root());
  RegisterEverything();
}

// Defined here, where LocalServices is complete. The engine is destroyed before the services.
App::~App() = default;

void App::Start(const std::string& scene) {
  const std::string first = scene.empty() ? "IntroScene" : scene;
  if (!engine::Scenes::Exists(first)) throw std::runtime_error("there is no scene " + first);
  Kestrowind::Util::KWLanguageManager::RestoreChosenLanguage();
  // The shell starts once the scene has loaded.
  engine::Scenes::Load(first)->completed.AddListener(StartShell);
}

}  // namespace app
