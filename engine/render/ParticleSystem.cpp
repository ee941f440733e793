/*
 * Emits, ages and moves particles on the processor. Play, Stop and Clear walk the object and all
 * its descendants, while Update handles one system: it ages and moves the live particles first,
 * then adds what the emission rate owes, and at the end of the cycle loops or stops. Positions are
 * in world space, so live particles don't follow the object.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("playOnAwake", playOnAwake);
  v.Field("loop", loop);
  v.Field("duration", duration);
  v.Field("burst", burst);
  v.Field("emissionRate", emissionRate);
  v.Field("maxParticles", maxParticles);
  v.Field("startLifetime", startLifetime);
  v.Field("startSpeed", startSpeed);
  v.Field("startSize", startSize);
  v.Field("endSize", endSize);
  v.Field("startColor", startColor);
  v.Field("endColor", endColor);
  v.Field("gravityModifier", gravityModifier);
  v.Field("spreadAngle", spreadAngle);
  v.Field("shapeRadius", shapeRadius);
  v.Field("sprite", sprite);
}

namespace {

constexpr float kGravity = 9.81f;

template <class F>
void ForEachSystem(Transform& t, F&& act) {
  if (auto* p = t.gameObject().GetComponent<ParticleSystem>()) act(*p);
  for (Transform* child : t.Children()) ForEachSystem(*child, act);
}

}  // namespace

void ParticleSystem::Awake() {
  particles_.reserve(size_t(glm::max(maxParticles, 0)));
  // The multiplier is odd, so different indices give different products in 32 bits and each system
  // gets its own sequence.
  seed_ ^= id().index * 2654435761u;
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::Play() {
  ForEachSystem(transform(), [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(transform(), [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem(transform(), [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::PlaySelf() {
  playing_ = true;
  // Update may have gone idle after the last particle died, so a new cycle has to wake it.
  SetUpdateIdle(false);
  cycleTime_ = 0;
  owed_ = 0;
  Emit(burst);
}

// A xorshift step. The top 24 bits over 2^24 fit a float exactly, so the result is at least 0 and
// stays below 1.
float ParticleSystem::Random01() {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return float(seed_ >> 8) / float(1u << 24);
}

void ParticleSystem::Emit(int count) {
  const Transform& t = transform();
  vec3 origin = t.Position();
  quat rotation = t.Rotation();
  float cosSpread = glm::cos(glm::radians(glm::clamp(spreadAngle, 0.f, 180.f)));
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    float around = glm::two_pi<float>() * Random01();
    // An even draw of the cosine spreads directions evenly over the cap. With a spread of 180 the
    // cosine runs from 1 to -1, the whole sphere.
    float up = glm::mix(1.f, cosSpread, Random01());  // the cosine of the angle from up
    float side = glm::sqrt(glm::max(0.f, 1 - up * up));
    vec3 direction(side * glm::cos(around), up, side * glm::sin(around));
    // The square root spreads starts evenly over the disc's area; without it they would crowd the
    // centre.
    float r = shapeRadius * glm::sqrt(Random01()), a = glm::two_pi<float>() * Random01();
    vec3 start = origin + rotation * vec3(r * glm::cos(a), 0, r * glm::sin(a));
    particles_.push_back({start, rotation * direction * startSpeed, 0, startLifetime});
  }
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime();
  vec3 gravity(0, -kGravity * gravityModifier, 0);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and `i` stays put, so the moved one is still updated this
      // frame.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) return SetUpdateIdle(particles_.empty());  // rests until played again
  cycleTime_ += dt;
  // The fraction carries over: at 10 a second and 0.02 s a frame, 0.2 is owed each frame and one
  // particle leaves about every fifth. Particles refused by `maxParticles` are not owed again.
  owed_ += emissionRate * dt;
  Emit(int(owed_));
  owed_ -= float(int(owed_));
  if (cycleTime_ < duration) return;
  if (loop)
    PlaySelf();
  else
    playing_ = false;
}

}  // namespace engine
