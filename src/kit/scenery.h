#pragma once

#include <string>

#include "engine/objects/node.h"

// Like everything in the kit, these dress the node they are given and answer it.
namespace kit {

// Adds the scene's "Main Camera" below `root`.
engine::Node MainCamera(engine::Node root);

// One child for each piece of an SVG sheet, named by its id, where the drawing has it. A piece's
// attributes are obeyed: data-parent, data-hidden (shown again by `Clip::Show`), data-anchor (left or
// right) and data-motion (sway, bob, drift, swim, spin, pulse or twinkle).
engine::Node Sheet(engine::Node node, const std::string& key);

// A sheet of 3360 by 1440 that covers its parent, a canvas, behind everything else.
engine::Node Backdrop(engine::Node node, const std::string& key);

// The usual place: a backdrop of the sea, with bubbles rising.
engine::Node Sea(engine::Node node, const std::string& key = "kit/sea");

// Shrinks the node on a screen narrower than `width` canvas units, so that a wide layout stays in view.
engine::Node FitWidth(engine::Node node, float width);

// While the node is active, a screen too narrow to show `halfWidth` world units on either side of the middle makes
// the main camera step back. The scenery must reach above and below the usual height, to cover what more it shows.
engine::Node WidenView(engine::Node node, float halfWidth);

}  // namespace kit
