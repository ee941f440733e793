/*
 * Hands out copies of a template from a queue and takes them back when their OnDestroyEvent is
 * raised. GetPool finds or makes the pool in the static registry, GrowPool fills the queue and
 * Take removes from its front. A returned copy goes on two lists: one makes it available at once,
 * the other lets Update move it under the pool later.
 */
#include "game/pools/Pool.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInspection.h"
#include "game/pools/PooledEntity.h"

using namespace engine;

Pool& Pool::GetPool(const Template& source) { return GetPool(source, 0); }

// A warm-up count of 0 or less makes the template's own number of copies.
Pool& Pool::GetPool(const Template& source, int warmupCount) {
  auto found = pools.find(&source);
  if (found != pools.end() && !found->second) {
    pools.erase(found);
    found = pools.end();
  }
  // The warm-up count matters only when a pool is made; a living one is returned as it is.
  if (found != pools.end()) return *found->second;
  return Make(source, warmupCount);
}

void Pool::MakePool(const Template& source, bool /*IsParticle*/) { GetPool(source); }

Pool& Pool::Make(const Template& source, int count) {
  GameObject& holder = World::Current().CreateObject("Pool-" + source.name);
  Pool& pool = holder.AddComponent<Pool>();
  pool.template_ = &source;
  {
    // Read without a copy taking part in the game.
    TemplateInspection inspection(source);
    if (auto* entity = inspection.root().GetComponent<PooledEntity>()) {
      // At least 1, since a growth of 0 would leave Take with nothing to hand out.
      pool.growBy_ = std::max(entity->InitialPoolSize(), 1);
      pool.oneTimeUse_ = entity->OneTimeUse;
    } else {
      Log("POOL: the template " + source.name + " has no PooledEntity on its root");
    }
  }
  pools[&source] = &pool;
  pool.GrowPool(count > 0 ? count : pool.growBy_);
  return pool;
}

void Pool::InitPool() { pools.clear(); }

void Pool::CleanPool() {
  for (auto entry = pools.begin(); entry != pools.end();) {
    if (!entry->second || !entry->second->oneTimeUse_) {
      ++entry;
      continue;
    }
    Log("Cleaning : " + entry->first->name);
    entry->second->Clean();
    entry = pools.erase(entry);
  }
}

void Pool::GrowPool(int count) {
  if (!template_) return;
  for (int i = 0; i < count; ++i) {
    GameObject& copy = Instantiate(*template_, &transform());
    auto* entity = copy.GetComponent<PooledEntity>();
    if (!entity) {
      Destroy(copy);
      return;
    }
    copy.SetName(copy.name() + " " + std::to_string(i));
    // The source and the listener are set before the next steps, because ObjectInitiated or the
    // disable step may already raise the event that queues the copy.
    entity->source_ = template_;
    entity->OnDestroyEvent.Add([this, entity] { AddObjectToAvailable(*entity); }, this);
    entity->ObjectInitiated();
    // A plain copy reaches the line through its own disable step.
    copy.SetActive(false);
  }
}

PooledEntity* Pool::Take() {
  // Copies destroyed with their scene (or by their user) no longer count.
  while (next_ < objects.size() && !objects[next_]) ++next_;
  if (next_ == objects.size()) {
    GrowPool(growBy_);
    while (next_ < objects.size() && !objects[next_]) ++next_;
    if (next_ == objects.size()) return nullptr;
  }
  PooledEntity* copy = objects[next_++].Get();
  // With 4 copies the first take leaves next_ at 1; the second makes it 2, and 2 * 2 >= 4 drops
  // both. No more entries are shifted than are dropped, which keeps the cost per take low.
  if (next_ * 2 >= objects.size()) {
    objects.erase(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
  }
  return copy;
}

void Pool::AddObjectToAvailable(PooledEntity& pooledObject) {
  disabledObjects.emplace_back(&pooledObject);
  objects.emplace_back(&pooledObject);
}

void Pool::Clean() {
  // These may still hang under the parent they were used at, where destroying the pool's object
  // would miss them.
  for (const Ref<PooledEntity>& copy : disabledObjects)
    if (copy) Destroy(copy->gameObject());
  disabledObjects.clear();
  Destroy(gameObject());
}

void Pool::Update() { MakeDisabledObjectsChildren(); }

void Pool::MakeDisabledObjectsChildren() {
  // A copy that is active by now was taken again or is still fading out, so it keeps its parent.
  for (const Ref<PooledEntity>& copy : disabledObjects)
    if (copy && !copy->gameObject().activeInHierarchy())
      copy->transform().SetParent(&transform(), false);
  disabledObjects.clear();
}
