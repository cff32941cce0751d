#pragma once

#include "plan/workshop.h"

namespace content {

// Finishes data whose placeholders are filled: "@key" is required to exist and loses its "@", an object with "$say"
// becomes a voice and one with "$asset" a data asset of its own. Both leave their key in their place.
Json Link(Workshop& shop, const Origin& origin, Json data);

// Data that several activities may come to; it is added once.
void ShareData(Plan& plan, const std::string& key, const std::string& place, const Json& data);

void ReadTexts(Workshop& shop, const fs::path& file);
// `texts` are in the order of kLanguages.
void AddTranslation(Workshop& shop, const std::string& term, const Strings& texts);

}  // namespace content
