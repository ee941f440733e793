// A pooled particle effect: Play takes an idle copy, places, scales and plays it, and (with
// `Auto`) hands it back after `ParticleDuration` seconds with its emission stopped. A copy is
// back in its pool's line as soon as it finishes, while its last particles fade out.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/pools/PooledEntity.h"

class ParticlePool : public PooledEntity {
 public:
  // Editor-set.
  engine::Ref<engine::ParticleSystem> Particle;
  float ParticleDuration = 1;

  void Fields(engine::FieldVisitor& v);

  // A copy of `source` at `pos` (local to its pool, which stands at the origin), scaled by
  // `size`, playing; none when the template's root is no ParticlePool.
  static ParticlePool* Play(const engine::Template& source, engine::vec3 pos, float size,
                            bool Auto);
  void PlayOneTimeUse();
  void CountDown();
  void Finish();
  void Attach(engine::Transform& target);
  void SetForward(engine::vec3 Direction);

  // A new copy joins its pool's line at once (its disable step does nothing).
  void ObjectInitiated() override;

 protected:
  void OnDisable() override {}
};
