/*
 * Ties the plain pooled entity, its particle variant and the pool itself to type names equal to
 * their class names.
 */
#include "game/pools/PoolTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/pools/ParticlePool.h"
#include "game/pools/Pool.h"
#include "game/pools/PooledEntity.h"

void RegisterPoolTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<PooledEntity>("PooledEntity");
  TypeRegistry::RegisterComponent<ParticlePool>("ParticlePool");
  TypeRegistry::RegisterComponent<Pool>("Pool");
}
