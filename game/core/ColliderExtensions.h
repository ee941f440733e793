// The Inventory on a collider's object, looked up once per collider and remembered for the rest
// of the run (the chef stations ask for it whenever the player walks in).
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

class Inventory;

class ColliderExtensions {
 public:
  // None when the collider's object has no Inventory, or when the one it had is destroyed. The
  // first answer for a collider is kept, so later changes of its object's components are not
  // seen.
  static Inventory* GetInventory(const engine::Collider& other);

 private:
  // Keyed by the collider's identity, never reused by a later collider (an address would be).
  static std::unordered_map<uint64_t, engine::Ref<Inventory>> inventroyDic;
};
