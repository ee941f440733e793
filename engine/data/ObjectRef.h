// A reference to an engine object of any kind: a game object, a component or a data asset, for
// a field that accepts "an object" and leaves it to the code to ask what it is (a field that
// takes an inventory, whether the scene's component or the shared asset that reaches one).
//
// File form: {"object": "Player/Backpack"} (a path in the file) or {"asset": "Backpack"}, or
// null. As<T>() gives the target as a T: a data asset that is a T, or the first component of
// the named object that is one. A game object reads as none once destroyed; data assets live
// until the program ends.
#pragma once

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"

namespace engine {

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(GameObject* object) : object_(object) {}
  ObjectRef(DataAsset* asset) : asset_(asset) {}

  template <class T>
  T* As() const {
    if (asset_) return dynamic_cast<T*>(asset_);
    GameObject* object = object_.Get();
    return object ? object->GetComponent<T>() : nullptr;
  }

  GameObject* object() const { return object_.Get(); }
  DataAsset* asset() const { return asset_; }
  explicit operator bool() const { return asset_ || object_; }

 private:
  Ref<GameObject> object_;
  DataAsset* asset_ = nullptr;
};

}  // namespace engine
