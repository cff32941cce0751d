#include "app/app.h"

#include <stdexcept>

#include "app/registry.h"
#include "engine/objects/scenes.h"
#include "engine/storage/settings.h"
#include "local_services/local_services.h"

namespace app {
namespace {

void SetDefaultSettings(const std::string& local) {
  const std::pair<const char*, const char*> addresses[] = {{"version_root", "/app/version"},
                                                           {"version_test_root", "/version"},
                                                           {"bundle_root", "/bundles"},
                                                           {"bundle_test_root", "/bundles"},
                                                           {"content_root", ""},
                                                           {"content_test_root", ""},
                                                           {"image_root", ""},
                                                           {"handwriting_root", ""},
                                                           {"account_root", ""},
                                                           {"log_root", ""},
                                                           {"push_root", ""},
                                                           {"link_root", ""},
                                                           {"licenses_url", "/licenses"},
                                                           {"help_url", "/help"}};
  for (const auto& [key, path] : addresses) engine::Settings::SetDefault(key, local + path);
}

}  // namespace

App::App(const engine::EngineOptions& options)
    : _services(std::make_unique<local_services::LocalServices>(local_services::Options{
          .dataFolder = options.dataDir,
          .contentFolder = options.contentDir.empty() ? engine::Engine::DefaultContentDir() : options.contentDir})),
      _engine(options) {
  SetDefaultSettings(_services->Root());
  RegisterEverything();
}

App::~App() = default;

void App::Start(const std::string& scene) {
  const std::string first = scene.empty() ? "IntroScene" : scene;
  if (!engine::Scenes::Exists(first)) throw std::runtime_error("there is no scene " + first);
  engine::Scenes::Load(first);
}

}  // namespace app
