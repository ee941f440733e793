// Simple particles moved on the processor: sprites of the atlas that fly out of their object,
// fall with gravity, grow or shrink and fade over their life. Play() starts a cycle of
// `duration` seconds (with a burst at its start and `emissionRate` a second through it; a
// looping system starts the next cycle at once); Stop() ends the emission and lets the live
// particles finish. Play and Stop act on the particle systems below the object too, as
// effects made of several systems expect.
//
// Particles are for the eye only: they draw their randomness from a generator of their own,
// so a run's game random numbers are the same with or without them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/render/Listed.h"

namespace engine {

class ParticleSystem : public Listed<ParticleSystem> {
 public:
  bool playOnAwake = false;
  bool loop = false;
  float duration = 1;
  int burst = 12;          // particles at the start of each cycle
  float emissionRate = 0;  // particles a second during the cycle
  int maxParticles = 100;
  float startLifetime = 0.8f;
  float startSpeed = 3;
  float startSize = 0.3f;
  float endSize = 0.1f;  // the size at the end of a particle's life
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float gravityModifier = 0;  // 1: falls as the world's gravity pulls
  float spreadAngle = 35;     // degrees around the object's up axis; 180 throws every way
  float shapeRadius = 0;      // particles start anywhere on a disc this wide around the object
  std::string sprite = "SoftCircle";

  void Fields(FieldVisitor& v);

  struct Particle {
    vec3 position;
    vec3 velocity;
    float age;
    float lifetime;
  };

  void Play();
  void Stop();
  void Clear();
  bool isPlaying() const { return playing_ || !particles_.empty(); }
  bool isEmitting() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Update() override;

 protected:
  void Awake() override;

 private:
  void PlaySelf();
  void Emit(int count);
  float Random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float owed_ = 0;  // particles due from the emission rate, not yet emitted
  uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace engine
