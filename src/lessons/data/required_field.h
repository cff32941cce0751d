#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/objects/template.h"

// For data classes: fields that hold the keys of templates. A missing field reads as empty.
inline engine::Template ReadTemplate(const engine::Json& key) {
  return key.IsText() ? engine::Assets::Get<engine::Template>(key.Text()) : engine::Template{};
}

inline std::vector<engine::Template> ReadTemplates(const engine::Json& keys) {
  std::vector<engine::Template> templates;
  for (const std::string& key : keys.Texts()) templates.push_back(engine::Assets::Get<engine::Template>(key));
  return templates;
}

// Each answers the field, after logging the complaint if it is empty.
inline const engine::Template& Required(const engine::Template& field, std::string_view complaint) {
  if (!field) engine::Log::Error("[Exception] ", complaint);
  return field;
}

template <class T>
const std::vector<T>& Required(const std::vector<T>& field, std::string_view complaint) {
  if (field.empty()) engine::Log::Error("[Exception] ", complaint);
  return field;
}
