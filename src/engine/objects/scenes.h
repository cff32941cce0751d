#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/objects/template.h"

namespace engine {

struct SceneLoad {
  // While false the load stops at a progress of 0.9 and the old scene stays.
  bool allowActivation = true;
  float progress = 0;
  bool done = false;
  // Raised when the new scene's components are awake, before their first frame.
  Event<> completed;
};

// A scene is a template whose root object bears the scene's name. Loading one destroys every object that
// is not kept across scenes.
class Scenes final {
 public:
  static void Register(std::string name, Template::Build build);
  static bool Exists(const std::string& name);
  // The scene changes at the start of a later frame; loads take their turns in order. An unknown name is
  // logged and answers null.
  static std::shared_ptr<SceneLoad> Load(const std::string& name);
  static const std::string& ActiveName();
  // Raised with the scene's name after each change.
  static Event<const std::string&>& Loaded();

 private:
  friend class Engine;
  static void ActivateNext();
  static void Reset();
};

}  // namespace engine
