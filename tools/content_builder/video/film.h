#pragma once

#include <string>

#include "support/product.h"

namespace content {

// Films a recipe whose layers each carry an "svg" that refers to no other file. `sound` is an encoded clip, or empty.
// A layer may also be a group of "layers", which may each be one "piece" of the group's sheet; turn about a "pivot";
// and show only "during", or "except" in, a list of [from, to].
Product MakeFilm(const Json& recipe, const std::string& sound);

}  // namespace content
