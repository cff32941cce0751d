#pragma once

#include "engine/animation/clip.h"

// Stock motions for any object. Combine them with `Clip::With`.
namespace kit {

// Does nothing, for that long.
engine::Clip Still(float seconds = 0);

// Loops.
engine::Clip Bob(float height = 14, float seconds = 2.4f);
engine::Clip Sway(float degrees = 5, float seconds = 3);
engine::Clip Pulse(float seconds = 0.8f, float scale = 1.12f);
engine::Clip Spin(float seconds = 20);
engine::Clip Twinkle(float seconds = 1.8f);
// Asks to be touched.
engine::Clip Wiggle(float seconds = 1.2f);

// Once.
engine::Clip PopIn(float seconds = 0.35f);
engine::Clip PopOut(float seconds = 0.25f);
engine::Clip FadeIn(float seconds = 0.3f);
engine::Clip FadeOut(float seconds = 0.3f);
// Comes to its place from that far away.
engine::Clip SlideIn(engine::Vec2 from, float seconds = 0.5f);
engine::Clip Squash(float seconds = 0.3f);
engine::Clip Jump(float height = 120, float seconds = 0.6f);
// Says no.
engine::Clip Shake(float seconds = 0.5f, float width = 24);
// Narrows to a line half way through, which is when a card changes its face.
engine::Clip Flip(float seconds = 0.4f);

}  // namespace kit
