#pragma once

#include <string>

#include "engine/objects/node.h"

namespace kit {

// A `Button` with a round white-edged face, 190 units wide. Colours: orange, green, blue, purple, red,
// grey. Icons are the pieces of content/bundles/ui/icons.svg; its child "icon" shows one. It has an
// animator with the state "click".
engine::Node RoundButton(engine::Node node, const std::string& color, const std::string& icon);

// A wide `Button`, 170 units high, whose first child, "label", shows the term, if one is given. Colours:
// orange, green, blue, grey.
engine::Node PillButton(engine::Node node, const std::string& color, const std::string& term, float width = 480);

// A cream card with a white edge.
engine::Node Panel(engine::Node node, float width, float height);

// Darkens all behind it and keeps the pointer from the widgets there. The parent must be a canvas, or fill one.
engine::Node Dimmer(engine::Node node, float strength = 0.55f);

// A panel with the children "picture", an `Image`, and "word", a `Text`.
engine::Node WordCard(engine::Node node, float width, float height, engine::Sprite picture = {}, std::string word = {});

// A white capsule with the child "fill", a yellow `Image` whose `fillAmount` starts at 0.
engine::Node ProgressBar(engine::Node node, float width);

// The paged card that shows a game's words before play; inactive, above the game. Its child 0 is the
// panel, whose children are: 0 "card", 1 "disc", 2 "picture", 3 "prev", 4 "next", 5 "close", 6 "word".
engine::Node WordPopup(engine::Node node);

}  // namespace kit
