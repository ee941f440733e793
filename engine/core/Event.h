// Event<Args...>: an ordered list of handlers raised synchronously.
//
// Contract:
// - Handlers run in the order they were added; adding one twice calls it twice.
// - Removing a handler removes one occurrence (the last added); removing an absent one does
//   nothing. Member handlers compare by (object, method), so Add(this, &T::OnX) and
//   Remove(this, &T::OnX) pair up; callables added without an object are removed by the id
//   that Add returned.
// - A raise works on the list as it was when the raise began: handlers removed during it still
//   run, handlers added during it do not.
// - A handler bound to a game object or component (a member handler, or a callable added with
//   an owner) is skipped and dropped once that object is destroyed, so no raise ever calls into
//   a destroyed object.
// - Raising with no handler does nothing. A raise allocates nothing; changing the list during
//   a raise copies it once.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventHandlerId = uint64_t;

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&& other) noexcept : list_(other.list_), nextId_(other.nextId_) {
    other.list_ = nullptr;
  }
  ~Event() { Release(list_); }

  template <class T, class C>
  requires std::is_base_of_v<C, T>
  void Add(T* object, void (C::*method)(Args...)) {
    Writable().push_back(MakeMember(static_cast<C*>(object), method));
  }
  template <class T, class C>
  requires std::is_base_of_v<C, T>
  void Remove(T* object, void (C::*method)(Args...)) {
    RemoveLast(MakeMember(static_cast<C*>(object), method));
  }

  void Add(void (*function)(Args...)) { Writable().push_back(MakeFunction(function)); }
  void Remove(void (*function)(Args...)) { RemoveLast(MakeFunction(function)); }

  // A callable; with an owner it is dropped once the owner is destroyed.
  EventHandlerId Add(std::function<void(Args...)> callable, const Object* owner = nullptr) {
    Handler h;
    h.id = ++nextId_;
    h.callable = std::move(callable);
    h.invoke = &InvokeCallable;
    if (owner) h.life = owner->id();
    EventHandlerId id = h.id;
    Writable().push_back(std::move(h));
    return id;
  }
  void Remove(EventHandlerId id) {
    if (!list_) return;
    auto& items = list_->items;
    for (size_t i = items.size(); i-- > 0;)
      if (items[i].id == id) {
        auto& writable = Writable();
        writable.erase(writable.begin() + i);
        return;
      }
  }

  void Clear() {
    Release(list_);
    list_ = nullptr;
  }
  bool HasHandlers() const { return list_ && !list_->items.empty(); }
  size_t HandlerCount() const { return list_ ? list_->items.size() : 0; }

  void Raise(Args... args) {
    if (!list_) return;
    List* snapshot = list_;
    ++snapshot->refs;
    bool dropped = false;
    for (const Handler& h : snapshot->items) {
      if (h.life.generation && !ObjectTable::IsAlive(h.life)) {
        dropped = true;
        continue;
      }
      h.invoke(h, args...);
    }
    Release(snapshot);
    if (dropped) DropDead();
  }
  void operator()(Args... args) { Raise(args...); }

 private:
  struct Handler {
    void (*invoke)(const Handler&, Args...) = nullptr;
    void* object = nullptr;
    alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
    ObjectId life;  // generation 0: not bound to an object's life
    EventHandlerId id = 0;
    std::function<void(Args...)> callable;

    bool SameAs(const Handler& o) const {
      return id == 0 && o.id == 0 && invoke == o.invoke && object == o.object &&
             std::memcmp(method, o.method, sizeof method) == 0;
    }
  };
  struct List {
    std::vector<Handler> items;
    int refs = 1;  // the event itself, plus each raise walking this list
  };

  template <class C>
  static Handler MakeMember(C* object, void (C::*method)(Args...)) {
    static_assert(sizeof method <= sizeof(Handler::method), "member pointer too large");
    Handler h;
    h.object = object;
    std::memcpy(h.method, &method, sizeof method);
    h.invoke = [](const Handler& self, Args... args) {
      void (C::*m)(Args...);
      std::memcpy(&m, self.method, sizeof m);
      (static_cast<C*>(self.object)->*m)(args...);
    };
    if constexpr (std::is_base_of_v<Object, C>) {
      h.life = static_cast<const Object*>(object)->id();
    } else if constexpr (std::is_polymorphic_v<C>) {
      if (auto* o = dynamic_cast<const Object*>(object)) h.life = o->id();
    }
    return h;
  }
  static Handler MakeFunction(void (*function)(Args...)) {
    Handler h;
    h.object = reinterpret_cast<void*>(function);
    h.invoke = [](const Handler& self, Args... args) {
      reinterpret_cast<void (*)(Args...)>(self.object)(args...);
    };
    return h;
  }
  static void InvokeCallable(const Handler& self, Args... args) { self.callable(args...); }

  static void Release(List* list) {
    if (list && --list->refs == 0) delete list;
  }
  // The list to change: copied first when a raise is walking it.
  std::vector<Handler>& Writable() {
    if (!list_) {
      list_ = new List;
    } else if (list_->refs > 1) {
      List* copy = new List{list_->items, 1};
      Release(list_);
      list_ = copy;
    }
    return list_->items;
  }
  void RemoveLast(const Handler& h) {
    if (!list_) return;
    auto& items = list_->items;
    for (size_t i = items.size(); i-- > 0;)
      if (items[i].SameAs(h)) {
        auto& writable = Writable();
        writable.erase(writable.begin() + i);
        return;
      }
  }
  void DropDead() {
    if (!list_) return;
    auto& items = list_->items;
    bool any = false;
    for (auto& h : items) any |= h.life.generation && !ObjectTable::IsAlive(h.life);
    if (!any) return;
    std::erase_if(Writable(), [](const Handler& h) {
      return h.life.generation && !ObjectTable::IsAlive(h.life);
    });
  }

  List* list_ = nullptr;
  EventHandlerId nextId_ = 0;
};

}  // namespace engine
