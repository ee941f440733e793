// The copies of one template that PooledEntity hands out, on a scene object of their own
// ("Pool-" + the template's name). Idle copies wait, inactive, under that object; a copy that
// was handed out and then disabled joins the end of the line at once and is moved back under
// the pool at the pool's next frame. All pools are listed in a registry keyed by template that
// outlives scenes: a pool destroyed with its scene is made again on the next request.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class PooledEntity;

class Pool : public engine::Component {
 public:
  // The template's pool, made with the template's `initialPoolSize` copies (or `warmupCount`)
  // when missing.
  static Pool& GetPool(const engine::Template& source);
  static Pool& GetPool(const engine::Template& source, int warmupCount);
  static void MakePool(const engine::Template& source, bool IsParticle);
  // Forgets every pool (their objects stay in the scene).
  static void InitPool();
  // Cleans and forgets the pools of templates marked OneTimeUse.
  static void CleanPool();
  static size_t PoolCount() { return pools.size(); }

  // An idle copy; the pool grows first when none is idle. None when the template's root has
  // no T.
  template <class T>
  T* Get() {
    return dynamic_cast<T*>(Take());
  }
  // Makes `count` more copies, numbered from 0 after the template's name.
  void GrowPool(int count);
  void AddObjectToAvailable(PooledEntity& pooledObject);
  // Destroys the copies waiting to be moved under the pool, then the pool with all below it.
  void Clean();

  size_t AvailableCount() const { return objects.size() - next_; }
  const engine::Template* Source() const { return template_; }

  void Update() override;

 private:
  PooledEntity* Take();
  void MakeDisabledObjectsChildren();
  static Pool& Make(const engine::Template& source, int count);

  static inline std::unordered_map<const engine::Template*, engine::Ref<Pool>> pools;

  // Idle copies from `next_` on, oldest returned first; the taken ones before `next_` are
  // dropped in batches, so a steady stream of gets and returns allocates nothing.
  std::vector<engine::Ref<PooledEntity>> objects;
  size_t next_ = 0;
  std::vector<engine::Ref<PooledEntity>> disabledObjects;  // returned since the last frame
  const engine::Template* template_ = nullptr;
  int growBy_ = 1;
  bool oneTimeUse_ = false;
};
