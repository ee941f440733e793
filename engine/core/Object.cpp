/*
 * Hands out ids made of a slot index and a generation, reusing released slots, last released
 * first.
 */
#include "engine/core/Object.h"

namespace engine {

ObjectId ObjectTable::Acquire(Object* object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  slots_[index].object = object;
  return ObjectId{index, slots_[index].generation};
}

void ObjectTable::Release(ObjectId id) {
  if (!IsAlive(id)) return;
  Slot& slot = slots_[id.index];
  slot.object = nullptr;
  // A reused slot thus gives a different id, and 0 is skipped on wrap because event handlers read
  // it as no object.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
}

size_t ObjectTable::LiveCount() { return slots_.size() - 1 - free_.size(); }

}  // namespace engine
