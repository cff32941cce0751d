#pragma once

#include <array>

#include "engine/animation/clip.h"
#include "engine/objects/node.h"

// How the character of both activities takes an answer, in three ways each. The clips play once.
namespace reactions {

std::array<engine::Clip, 3> Correct();
std::array<engine::Clip, 3> Wrong();
std::array<engine::Clip, 3> Nothing();

// The hop with which it asks for attention, and its settling afterwards.
engine::Clip Up();
engine::Clip Down(float seconds);

// Particles that fly up once from over the head of a character at the node: stars, hearts or notes for the variants 0
// to 2.
engine::Node Praise(engine::Node node, int variant);
// A few gentle puffs, once.
engine::Node Puzzlement(engine::Node node);

}  // namespace reactions
