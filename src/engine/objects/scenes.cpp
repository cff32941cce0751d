/*
 * Keeps the registered builders, a queue of loads and the active name in one static state, and
 * swaps scenes. `Load` only queues; `ActivateNext` finishes at most the front load per call,
 * tearing down the old scene before it builds the new one and raising the events last.
 */
#include "engine/objects/scenes.h"

#include <deque>
#include <map>

#include "engine/core/guard.h"
#include "engine/drawing/display.h"
#include "engine/objects/node.h"
#include "engine/objects/world.h"

namespace engine {
namespace {

struct SceneState {
  std::map<std::string, Template::Build> builders;
  std::deque<std::pair<std::string, std::shared_ptr<SceneLoad>>> loads;
  std::string active;
  Event<const std::string&> loaded;
};

SceneState& TheScenes() {
  static SceneState state;
  return state;
}

}  // namespace

void Scenes::Register(std::string name, Template::Build build) {
  // Registering a name again replaces its builder.
  TheScenes().builders[std::move(name)] = std::move(build);
}
bool Scenes::Exists(const std::string& name) { return TheScenes().builders.contains(name); }
const std::string& Scenes::ActiveName() { return TheScenes().active; }
Event<const std::string&>& Scenes::Loaded() { return TheScenes().loaded; }

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name) {
  if (!Exists(name)) {
    Log::Fault("There is no scene \"", name, "\"");
    return nullptr;
  }
  return TheScenes().loads.emplace_back(name, std::make_shared<SceneLoad>()).second;
}

void Scenes::ActivateNext() {
  SceneState& scenes = TheScenes();
  if (scenes.loads.empty()) return;
  // A copy of the entry, so that name and load outlive `pop_front`.
  const auto [name, load] = scenes.loads.front();
  load->progress = 0.9f;
  // A load held here stays at the front, so those queued behind it wait too.
  if (!load->allowActivation) return;
  scenes.loads.pop_front();

  World::Get().DestroyScene(false);
  if (Display* display = Display::Current()) display->ForgetScene();
  // Set before building, so that a builder asking for `ActiveName` gets the new scene.
  scenes.active = name;
  const auto where = [&] { return "the scene " + scenes.active; };
  const Template::Build& build = scenes.builders.at(name);
  Guarded(where, [&] { World::Get().Construct(scenes.active, nullptr, [&](Object& root) { build(Node(root)); }); });

  load->progress = 1;
  load->done = true;
  Guarded(where, [&, &completed = load->completed] {
    completed.Invoke();
    scenes.loaded.Invoke(scenes.active);
  });
}

void Scenes::Reset() {
  // The registered builders stay.
  TheScenes().loads.clear();
  TheScenes().active.clear();
  TheScenes().loaded.RemoveAllListeners();
}

}  // namespace engine
