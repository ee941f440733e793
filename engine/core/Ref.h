// Ref<T>: a handle to a game object, a component or an interface of one that reads as none
// once its target is destroyed. Keep Refs across frames, never raw pointers.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
ObjectId IdOf(const T* p) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return p->id();
  } else {
    static_assert(std::is_polymorphic_v<T>, "Ref<T> to an interface needs a virtual interface");
    auto* object = dynamic_cast<const Object*>(p);
    assert(object && "Ref<T> target is not an engine object");
    return object ? object->id() : ObjectId{};
  }
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), id_(target ? IdOf(target) : ObjectId{}) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return ObjectTable::IsAlive(id_) ? target_ : nullptr; }
  T* operator->() const {
    T* target = Get();
    assert(target && "dereferenced a Ref that reads as none");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return ObjectTable::IsAlive(id_); }

  // Two Refs are equal when they name the same object, or are both none.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return !*this; }
  bool operator==(const T* other) const { return Get() == other; }

  ObjectId id() const { return id_; }

 private:
  T* target_ = nullptr;
  ObjectId id_;
};

}  // namespace engine
