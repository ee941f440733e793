/*
 * Raises the event its pool listens to when a copy is disabled, and preloads nothing when no pool
 * made it.
 */
#include "game/pools/PooledEntity.h"

void PooledEntity::Fields(engine::FieldVisitor& v) {
  v.Field("initialPoolSize", initialPoolSize);
  v.Field("OneTimeUse", OneTimeUse);
}

void PooledEntity::PreLoad() {
  if (source_) Pool::GetPool(*source_);
}

void PooledEntity::OnDisable() {
  gameObject().SetActive(false);
  OnDestroyEvent.Raise();
}
