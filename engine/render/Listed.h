// The enabled components of one type on active objects, kept in a list for the renderer to walk
// without searching the scene. A type joins by deriving from Listed<Itself>; a type that
// overrides OnEnable or OnDisable calls these too. The order of the list is not kept.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class Listed : public Component {
 public:
  static std::span<T* const> All() { return list_; }

 protected:
  void OnEnable() override {
    slot_ = list_.size();
    list_.push_back(static_cast<T*>(this));
  }
  void OnDisable() override {
    Listed* last = list_.back();
    list_[slot_] = static_cast<T*>(last);
    last->slot_ = slot_;
    list_.pop_back();
  }

 private:
  static inline std::vector<T*> list_;
  size_t slot_ = 0;
};

}  // namespace engine
