// A component whose object is copied through a Pool instead of being copied and destroyed each
// time: Get hands out an idle copy of the template (the pool grows by `initialPoolSize` copies
// when none is idle), and a copy goes back to its pool when it is disabled (its object
// deactivated). The template is the file the copies are made from; the pool reads its
// `initialPoolSize` and `OneTimeUse` from it.
//
//   auto* flight = PooledEntity::Get<FishFlight>(*fishTemplate, &parent, true);
//   ...
//   flight->gameObject().SetActive(false);  // back to the pool
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "game/pools/IPooledObject.h"
#include "game/pools/Pool.h"

class PooledEntity : public engine::Component, public IPooledObject {
 public:
  // Editor-set.
  bool OneTimeUse = false;  // Pool::CleanPool removes the pools of such templates

  // Set by the pool on every copy: raising it hands the copy back.
  engine::Event<> OnDestroyEvent;

  void Fields(engine::FieldVisitor& v);
  int InitialPoolSize() const { return initialPoolSize; }

  // A copy of `source`, taken from its pool; activated when `enable`. None when the template's
  // root carries no T.
  template <class T>
  static T* Get(const engine::Template& source, bool enable) {
    T* copy = Pool::GetPool(source).Get<T>();
    if (copy && enable) copy->gameObject().SetActive(true);
    return copy;
  }
  // Activated, a child of `parent` keeping its local values, at the parent's origin when
  // `resetTransform`.
  template <class T>
  static T* Get(const engine::Template& source, engine::Transform* parent, bool resetTransform) {
    T* copy = Get<T>(source, true);
    if (!copy) return nullptr;
    copy->transform().SetParent(parent, false);
    if (resetTransform) {
      copy->transform().SetLocalPosition(engine::vec3(0));
      copy->transform().SetLocalRotation(engine::quat(1, 0, 0, 0));
    }
    return copy;
  }
  // A child of `parent` at the given local position and rotation.
  template <class T>
  static T* Get(const engine::Template& source, engine::Transform* parent,
                engine::vec3 relativePosition, engine::quat relativeRotation, bool enable) {
    T* copy = Get<T>(source, enable);
    if (!copy) return nullptr;
    copy->transform().SetParent(parent, false);
    copy->transform().SetLocalPosition(relativePosition);
    copy->transform().SetLocalRotation(relativeRotation);
    return copy;
  }

  // Makes the pool of `source` now, with its own size or `count` copies.
  static void PreLoad(const engine::Template& source) { Pool::GetPool(source); }
  static void PreLoad(const engine::Template& source, int count) { Pool::GetPool(source, count); }
  // The pool of the template this copy came from, made if missing.
  void PreLoad() override;

  // Run by the pool on every new copy, before its first deactivation.
  virtual void ObjectInitiated() {}

 protected:
  // A disabled copy deactivates its object and goes back to its pool.
  void OnDisable() override;

 private:
  friend class Pool;
  int initialPoolSize = 1;                    // copies made each time the pool grows
  const engine::Template* source_ = nullptr;  // set by the pool on its copies
};
