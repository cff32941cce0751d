#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/sprite.h"

namespace engine {

// Each particle draws its values from these spans. Lengths are local units.
struct Emitter {
  struct Span {
    float min = 0;
    float max = 0;
  };

  std::vector<Sprite> sprites;
  std::vector<Color> colors{kWhite};
  float duration = 1;
  bool loop = false;
  // Particles at the start of each round, and per second during it.
  int burst = 0;
  float rate = 0;
  // The box that they start in.
  Vec2 area;
  Span life{1, 1};
  Span size{40, 40};
  Span speed;
  Span direction{0, 360};
  Span spin;
  float gravity = 0;
  // The share of speed lost each second.
  float drag = 0;
  // The size at the end of life, as a share of the first.
  float endScale = 1;
  // Starts a loop as if it had been running for a while.
  bool prewarm = false;
};

class ParticleSystem final : public Graphic {
 public:
  explicit ParticleSystem(Emitter emitter = {}, bool playOnEnable = true)
      : emitter(std::move(emitter)), playOnEnable(playOnEnable) {}

  // Goes on after a pause, and else starts a new round.
  void Play();
  void Pause();
  // Emits no more; living particles finish.
  void Stop();
  // Removes the particles and goes back to time 0.
  void Rewind();
  // True while it emits or has particles, unless paused.
  bool IsPlaying() const { return !_paused && (_emitting || !_particles.empty()); }
  bool IsPaused() const { return _paused; }

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  Emitter emitter;
  bool playOnEnable;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle, spin, size, age, life;
    int sprite, color;
  };

  void OnEnable() override;
  void OnDisable() override { Rewind(); }
  void Update() override;
  void Simulate(float seconds);
  void Emit(int count);

  std::vector<Particle> _particles;
  // Its own, so that decoration does not change the course of a game.
  RandomSource _random{0};
  float _time = 0;
  float _owed = 0;
  bool _emitting = false;
  bool _paused = false;
};

}  // namespace engine
