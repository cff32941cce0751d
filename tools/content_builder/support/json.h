#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

namespace content {

using Json = nlohmann::ordered_json;

// Comments are allowed.
Json ReadJson(const std::filesystem::path& file);

// Refuses any other field, which is most likely a misspelt one.
void ExpectFields(const Json& object, std::initializer_list<std::string_view> known);

}  // namespace content
