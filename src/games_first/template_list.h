#pragma once

#include <vector>
#include "engine/assets/assets.h"
#include "engine/objects/template.h"

namespace TheTolvenzaCompany::Game {

// For data classes: a field that holds a list of template keys.
inline std::vector<engine::Template> ReadTemplateList(const engine::Json& keys) {
  std::vector<engine::Template> templates;
  for (const std::string& key : keys.Texts()) templates.push_back(engine::Assets::Get<engine::Template>(key));
  return templates;
}

}  // namespace TheTolvenzaCompany::Game
