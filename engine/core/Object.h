// Base of everything a Ref<T> can point at (game objects and components). Each object owns a
// slot in a process-wide table; destroying it bumps the slot's generation, so every handle to
// it reads as none from then on, whoever still holds one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
};

class Object;

// The slot table behind ObjectId. Single-threaded, like all game code.
class ObjectTable {
 public:
  static ObjectId Acquire(Object* object);
  static void Release(ObjectId id);
  static bool IsAlive(ObjectId id) {
    return id.generation != 0 && slots_[id.index].generation == id.generation;
  }
  static Object* Resolve(ObjectId id) { return IsAlive(id) ? slots_[id.index].object : nullptr; }
  static size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot> slots_;  // slot 0 stays empty
  static std::vector<uint32_t> free_;
};

inline std::vector<ObjectTable::Slot> ObjectTable::slots_(1);
inline std::vector<uint32_t> ObjectTable::free_;

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // False once the object has been destroyed (end of the frame in which Destroy was called).
  bool IsAlive() const { return ObjectTable::IsAlive(id_); }

 protected:
  Object() : id_(ObjectTable::Acquire(this)) {}
  virtual ~Object() { ObjectTable::Release(id_); }
  // Turns every handle to this object into none ahead of its destructor.
  void Expire() { ObjectTable::Release(id_); }

 private:
  ObjectId id_;
};

}  // namespace engine
