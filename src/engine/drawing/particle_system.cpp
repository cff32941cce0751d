/*
 * Emits, moves and draws short-lived sprites. `Play` starts a round, `Update` passes the frame's
 * time to `Simulate`, and that ages the particles, removes the finished and emits what the rate
 * owes. `Draw` derives size and fading from age alone, so it changes no state.
 */
#include "engine/drawing/particle_system.h"

#include "engine/core/time.h"
#include "engine/drawing/painter.h"
#include "engine/objects/object.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::Play() {
  // After a pause the round goes on where it stood, with no new burst or seed.
  if (std::exchange(_paused, false)) return;
  // The instance id sets apart systems that would otherwise repeat the same course.
  _random = RandomSource(_random.Next() + Owner().InstanceId());
  _emitting = true;
  _time = 0;
  Emit(emitter.burst);
  constexpr float kWarmingStep = 0.25f;
  // With a longest life of 1 this runs four steps, enough for the first burst to live out.
  for (float warmed = 0; emitter.prewarm && warmed < emitter.life.max; warmed += kWarmingStep) Simulate(kWarmingStep);
}

// Pausing an idle system does nothing, and a second pause keeps the first.
void ParticleSystem::Pause() { _paused = IsPlaying() || _paused; }
void ParticleSystem::Stop() { _emitting = _paused = false; }

void ParticleSystem::Rewind() {
  Stop();
  _particles.clear();
}

void ParticleSystem::Update() {
  if (IsPlaying()) Simulate(Time::Delta());
}

void ParticleSystem::Emit(int count) {
  const auto draw = [this](Emitter::Span span) { return _random.Between(span.min, span.max); };
  for (int i = 0; i < count && !emitter.sprites.empty(); ++i) {
    Particle particle{};
    particle.position = emitter.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    particle.velocity = Vec2::FromAngle(draw(emitter.direction));
    particle.velocity = particle.velocity * draw(emitter.speed);
    particle.spin = draw(emitter.spin);
    particle.angle = particle.spin == 0 ? 0 : draw({0, 360});
    particle.size = draw(emitter.size);
    particle.life = draw(emitter.life);
    // Indexes are stored, so `sprites` and `colors` must not shrink while particles live.
    particle.sprite = _random.Range(0, static_cast<int>(emitter.sprites.size()));
    particle.color = _random.Range(0, static_cast<int>(emitter.colors.size()));
    _particles.push_back(particle);
  }
}

void ParticleSystem::Simulate(float seconds) {
  // The power makes drag independent of the frame rate: at 0.5, two half seconds keep 0.71 each,
  // together 0.5.
  const float kept = std::pow(1 - emitter.drag, seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity - Vec2{0, emitter.gravity * seconds}) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!_emitting) return;

  _owed += emitter.rate * seconds;
  Emit(static_cast<int>(_owed));
  // The fraction is carried over: at 10 per second and 0.016 seconds a frame, the seventh frame
  // reaches 1.12, emits one and keeps 0.12.
  _owed -= std::floor(_owed);
  if ((_time += seconds) < emitter.duration) return;
  _time = 0;
  _emitting = emitter.loop;
  if (_emitting) Emit(emitter.burst);
}

Rect ParticleSystem::LocalBounds() const {
  Rect bounds;
  for (const Particle& particle : _particles) bounds = bounds.Including(particle.position);
  // A whole size is more than half a particle's diagonal, so it covers any angle.
  return bounds.Grown(emitter.size.max * std::max(1.f, emitter.endScale));
}

void ParticleSystem::Draw(Painter& painter) const {
  constexpr float kFadeInSeconds = 0.08f;
  constexpr float kFadeOutShare = 0.3f;
  for (const Particle& particle : _particles) {
    const Sprite& sprite = emitter.sprites.at(particle.sprite);
    if (!sprite) continue;
    const float share = particle.age / particle.life;
    // The sprite's longer side becomes the particle's size.
    const float scale = particle.size * Lerp(1.f, emitter.endScale, share) / std::max(sprite.Size().x, sprite.Size().y);
    const Vec2 axis = Vec2::FromAngle(particle.angle) * scale;
    const Affine place{axis, {-axis.y, axis.x}, particle.position};
    auto corners = sprite.Bounds().Corners();
    for (Vec2& corner : corners) corner = place * corner;
    // Fading out takes the last 30% of life: at a share of 0.85 the second factor is 0.5.
    const float alpha = Clamp01(particle.age / kFadeInSeconds) * Clamp01((1 - share) / kFadeOutShare);
    painter.Quad(sprite.GetTexture(), corners, Painter::kWholeTexture.Corners(),
                 color * emitter.colors.at(particle.color) * kWhite.WithAlpha(alpha));
  }
}

}  // namespace engine
