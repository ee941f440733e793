/*
 * Finds a collider's Inventory through a static map that remembers misses as well as hits.
 */
#include "game/core/ColliderExtensions.h"

#include "engine/core/GameObject.h"
#include "game/inventory/Inventory.h"

std::unordered_map<uint64_t, engine::Ref<Inventory>> ColliderExtensions::inventroyDic;

Inventory* ColliderExtensions::GetInventory(const engine::Collider& other) {
  const engine::ObjectId id = other.id();
  // The index takes the high 32 bits and the generation the low ones: index 2 with generation 3
  // gives 0x200000003.
  const uint64_t key = uint64_t{id.index} << 32 | id.generation;
  auto [entry, added] = inventroyDic.try_emplace(key);
  // The component search runs only for a new entry; a null result is stored and not searched for
  // again.
  if (added) entry->second = other.GetComponent<Inventory>();
  return entry->second.Get();
}
