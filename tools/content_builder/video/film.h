#pragma once

#include <string>

#include "support/product.h"

namespace content {

// Films a recipe whose layers each carry an "svg" that refers to no other file. `sound` is an encoded clip, or empty.
Product MakeFilm(const Json& recipe, const std::string& sound);

}  // namespace content
