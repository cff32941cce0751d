/*
 * Composes the character's reactions from shared motions and particle emitters. The clip functions
 * make new clips at each call and vary a base motion by adding a rotation or a jump. Praise and
 * Puzzlement attach a particle system and answer the node that carries it. Nothing is kept between
 * calls, so the caller chooses the variant and plays the clips.
 */
#include "ai/reactions.h"

#include "engine/drawing/particle_system.h"
#include "kit/cast.h"
#include "kit/motions.h"
#include "kit/palette.h"

namespace reactions {

using engine::Clip;

std::array<Clip, 3> Correct() {
  // The rocking ends at 0 so that the character is left upright. In the third clip the full turn
  // is complete at 0.7 seconds, the same figure that the jump gets, so that turn and hop end
  // together.
  return {Clip(2.8f).With(kit::act::Cheer()), Clip(2.8f).With(kit::act::Cheer()).Rotate({0, -14, 14, -14, 14, 0}),
          Clip(2.8f).With(kit::act::Cheer()).With(kit::Jump(220, 0.7f)).Rotate({{0, 0}, {0.7f, 360}})};
}

std::array<Clip, 3> Wrong() {
  // The repeated 10 holds the tilt for a while before the last 0 brings the character upright
  // again.
  return {Clip(2).With(kit::act::Oops()), Clip(2.4f).With(kit::act::Talk()).Rotate({0, 10, 10, 10, 0}),
          Clip(2).With(kit::act::Dizzy())};
}

std::array<Clip, 3> Nothing() {
  // The third clip leans to the side opposite to the one in Wrong, by 12 instead of 10.
  return {Clip(2).With(kit::act::Bored()), Clip(2).With(kit::act::Wave()),
          Clip(2).With(kit::act::Talk()).Rotate({0, -12, -12, -12, 0})};
}

Clip Up() { return Clip(1).With(kit::act::Wave()).With(kit::Jump(150, 0.7f)); }

// The caller sets the length here, while Up has a fixed length of one second.
Clip Down(float seconds) { return Clip(seconds).With(kit::act::Idle()).With(kit::Squash()); }

engine::Node Praise(engine::Node node, int variant) {
  // The variant is checked by at() further down: a value outside 0 to 2 throws std::out_of_range
  // instead of reading past the array.
  constexpr std::array kSprites{"kit/star", "kit/heart", "kit/note"};
  // Only the notes are coloured. White as a tint leaves the star and the heart in their own
  // colours.
  const auto colors = variant == 2 ? std::vector{kit::kYellow, kit::kPurple, kit::kGreen} : std::vector{engine::kWhite};
  // The answer is the new "particles" child and not the character's node. Ten particles at once
  // and ten a second for 1.2 seconds make about 22, and the last of them are gone after at most
  // 1.2 + 1.8 = 3 seconds.
  return node.Child("particles")
      .At(0, 260)
      .With<engine::ParticleSystem>(engine::Emitter{.sprites = {engine::Sprite::Named(kSprites.at(variant))},
                                                    .colors = colors,
                                                    .duration = 1.2f,
                                                    .burst = 10,
                                                    .rate = 10,
                                                    .area = {260, 100},
                                                    .life = {1.2f, 1.8f},
                                                    .size = {70, 130},
                                                    .speed = {500, 1000},
                                                    .direction = {45, 120},
                                                    .spin = {-90, 90},
                                                    .gravity = 500,
                                                    .endScale = 0.5f});
}

// Unlike Praise, this puts the particle system on the given node itself, so the caller has to
// supply a node for it. The puffs grow to 1.4 times their size, whereas the particles of Praise
// shrink to half.
engine::Node Puzzlement(engine::Node node) {
  return node.With<engine::ParticleSystem>(engine::Emitter{.sprites = {engine::Sprite::Named("kit/puff")},
                                                           .burst = 6,
                                                           .area = {200, 40},
                                                           .life = {1, 1.5f},
                                                           .size = {80, 130},
                                                           .speed = {120, 220},
                                                           .direction = {40, 140},
                                                           .endScale = 1.4f});
}

}  // namespace reactions
