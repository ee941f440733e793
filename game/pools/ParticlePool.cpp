/*
 * Keeps a finished effect's object active while the copy itself goes back in line. Play takes a
 * copy, and CountDown or a direct Finish raises the event that queues it again. The line does not
 * check for duplicates, so a copy must be finished once for each time it is taken.
 */
#include "game/pools/ParticlePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void ParticlePool::Fields(FieldVisitor& v) {
  PooledEntity::Fields(v);
  v.Field("Particle", Particle);
  v.Field("ParticleDuration", ParticleDuration);
}

ParticlePool* ParticlePool::Play(const Template& source, vec3 pos, float size, bool Auto) {
  ParticlePool* copy = Get<ParticlePool>(source, true);
  if (!copy) return nullptr;
  copy->transform().SetLocalScale(vec3(1) * size);
  copy->transform().SetLocalPosition(pos);
  if (copy->Particle) copy->Particle->Play();
  // Without Auto the caller must end the play through CountDown or Finish, or the copy stays out
  // of the line.
  if (Auto) copy->CountDown();
  return copy;
}

void ParticlePool::PlayOneTimeUse() {
  CountDown();
  if (Particle) Particle->Play();
}

void ParticlePool::CountDown() {
  Invoke([this] { Finish(); }, ParticleDuration);
}

void ParticlePool::Finish() {
  if (Particle) Particle->Stop();
  OnDestroyEvent.Raise();
}

void ParticlePool::Attach(Transform& target) {
  transform().SetParent(&target, false);
  transform().SetLocalPosition(vec3(0));
  transform().SetLocalRotation(quat(1, 0, 0, 0));
  transform().SetLocalScale(vec3(1));
}

void ParticlePool::SetForward(vec3 Direction) { transform().SetForward(Direction); }

void ParticlePool::ObjectInitiated() { OnDestroyEvent.Raise(); }
