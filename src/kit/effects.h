#pragma once

#include "engine/objects/node.h"

// Particle effects play whenever their node becomes active, or on `ParticleSystem::Play`.
namespace kit {

// Falls over the whole screen for as long as the node is active.
engine::Node ConfettiRain(engine::Node node);
// Flies up from the node, once.
engine::Node ConfettiBurst(engine::Node node);
// Stars fly out to about `radius`, once.
engine::Node StarBurst(engine::Node node, float radius = 260);
// Keeps twinkling within a box.
engine::Node Sparkles(engine::Node node, engine::Vec2 area = {300, 300});
// Keep rising through the whole screen.
engine::Node Bubbles(engine::Node node);
// A slowly turning sunburst of that diameter.
engine::Node Rays(engine::Node node, float size);

// The hand that shows where to touch, with its fingertip at the node, above the game. Its animator starts
// in "tap" and also has "hold", for a hand that rules move along a path.
engine::Node HintFinger(engine::Node node);

}  // namespace kit
