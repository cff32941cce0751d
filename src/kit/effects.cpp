/*
 * Supplies particle effects and a tapping finger for other scenes. The particle functions fill in
 * an Emitter, attach a ParticleSystem to the given node and return the node for chaining.
 * ConfettiRain, Sparkles and Bubbles ask for a loop, while ConfettiBurst and StarBurst leave it
 * unset.
 */
#include "kit/effects.h"

#include "engine/drawing/particle_system.h"
#include "kit/motions.h"
#include "kit/palette.h"

namespace kit {

using namespace engine;

namespace {

// Settles just the look; amount, lifetime and direction are up to the caller, which changes its
// own copy.
Emitter Confetti() {
  return {.sprites = {Sprite::Named("kit/confetti")},
          .colors = {kYellow, kRed, kGreen, kPurple, kWhite, kOrange},
          .size = {26, 40},
          .spin = {-300, 300}};
}

}  // namespace

Node ConfettiRain(Node node) {
  Emitter rain = Confetti();
  rain.loop = true;
  rain.burst = 25;
  // At 25 a second and 2 to 3 s of life, some 50 to 75 pieces fall at once; the burst spares the
  // scene an empty start.
  rain.rate = 25;
  rain.area = {3400, 1900};
  rain.life = {2, 3};
  rain.speed = {180, 420};
  rain.direction = {255, 285};
  return node.With<ParticleSystem>(rain);
}

Node ConfettiBurst(Node node) {
  Emitter burst = Confetti();
  burst.burst = 70;
  burst.life = {1.2f, 1.9f};
  burst.speed = {600, 1900};
  // A quarter circle centred on straight up; gravity then brings the pieces down.
  burst.direction = {45, 135};
  burst.gravity = 1300;
  burst.drag = 0.85f;
  return node.With<ParticleSystem>(burst);
}

Node StarBurst(Node node, float radius) {
  // Size and speed scale with the radius: 320 gives stars of 64 to 115 units that leave at 640 to
  // 1280. Designated initialisers have to keep the order in which Emitter declares its fields.
  return node.With<ParticleSystem>(Emitter{.sprites = {Sprite::Named("kit/star"), Sprite::Named("kit/sparkle")},
                                           .duration = 0.7f,
                                           .burst = 18,
                                           .life = {0.5f, 0.75f},
                                           .size = {radius * 0.2f, radius * 0.36f},
                                           .speed = {radius * 2, radius * 4},
                                           .spin = {-200, 200},
                                           .drag = 0.97f,
                                           .endScale = 0.5f});
}

Node Sparkles(Node node, Vec2 area) {
  return node.With<ParticleSystem>(Emitter{.sprites = {Sprite::Named("kit/sparkle")},
                                           .loop = true,
                                           .burst = 1,
                                           .rate = 7,
                                           .area = area,
                                           .life = {0.5f, 0.9f},
                                           .size = {40, 84},
                                           .speed = {10, 40},
                                           .endScale = 0.2f});
}

Node Bubbles(Node node) {
  // Three a second, living 5 to 8 s, makes 15 to 24 bubbles; prewarm has them there from the
  // start.
  return node.With<ParticleSystem>(Emitter{.sprites = {Sprite::Named("kit/bubble")},
                                           .loop = true,
                                           .rate = 3,
                                           .area = {3300, 1000},
                                           .life = {5, 8},
                                           .size = {18, 66},
                                           .speed = {45, 110},
                                           .direction = {82, 98},
                                           .prewarm = true});
}

Node Rays(Node node, float size) { return node.Sprite("kit/rays").Fit(size, size).Animate(Spin(40)); }

Node HintFinger(Node node) {
  node.Order(SortingLayer::Foreground, 100);
  node.Child("ripple").Sprite("kit/ring").Fit(190, 190).Alpha(0);
  node.Child("hand").Sprite("kit/finger");
  // In "tap" the ring stays clear until 0.3 s and shows at 0.35, about when the hand is down, then
  // grows and fades. "hold" has no length: it fixes the ring at 0.6 and has to show it, because
  // the ring is built with alpha 0.
  node.Animator({{"tap", Clip(1)
                             .Loop()
                             .On("hand")
                             .MoveX({30, 0, 0, 30})
                             .MoveY({-45, 0, 0, -45})
                             .Scale({1.1f, 0.92f, 0.92f, 1.1f})
                             .On("ripple")
                             .Scale({{0.33f, 0.2f}, {1, 1.3f, Ease::Out}})
                             .Alpha({{0.3f, 0}, {0.35f, 1}, {1, 0}})},
                 {"hold", Clip(0).On("ripple").Scale({0.6f}).Show()}});
  return node;
}

}  // namespace kit
