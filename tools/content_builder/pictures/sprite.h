#pragma once

#include <string>

#include "pictures/bitmap.h"
#include "support/product.h"

namespace content {

// Draws an SVG that refers to no other file, or one piece of a sheet. Besides the catalogue's facts, "at" says where
// the sprite's pivot lies from the file's pivot.
Product MakeSprite(const std::string& svg, const std::string& piece, bool silhouette);

// Draws the whole view box at `scale` pixels to a unit.
Bitmap DrawWhole(const std::string& svg, double scale);

}  // namespace content
