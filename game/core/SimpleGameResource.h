// A resource with a static handle to its one asset (T1 is the resource class, T2 its value type).
// The manager's creation step binds the handle and does not load the value: it keeps whatever
// was last written in this run, starting from T2's zero.
#pragma once

#include <typeinfo>
#include <utility>

#include "game/core/GameResource.h"
#include "game/core/GameResourceManager.h"
#include "game/core/RegisterOn.h"
#include "game/core/ResourceValue.h"

template <class T1, class T2>
class SimpleGameResource : public GameResource<T2> {
  static T1* Bound() {
    if (!ResourceObject) GameResourceManager::ReportMissing(typeid(T1));
    return static_cast<T1*>(ResourceObject);
  }

 public:
  // The handle never outlives its asset (tests and tools forget assets between runs).
  ~SimpleGameResource() override {
    if (ResourceObject == this) ResourceObject = nullptr;
  }

  static constexpr ResourceValue<T2, &SimpleGameResource::Bound> Value{};

  template <class... H>
  static auto Register(H&&... handler) {
    return RegisterOn(Bound(), std::forward<H>(handler)...);
  }
  template <class... H>
  static void UnRegister(H&&... handler) {
    UnRegisterOn(static_cast<T1*>(ResourceObject), std::forward<H>(handler)...);
  }

  void OnAwake() override { ResourceObject = GameResourceManager::FindEventByType<T1>(); }

 private:
  static inline SimpleGameResource* ResourceObject = nullptr;
};
