// The running game: its scenes, its clock, its routines, its table of systems and the frame
// loop.
//
// One frame, in this order; in each phase the systems run in table order (SystemSlot: input,
// physics, audio, tools, scenes, render, notifications, store), whichever was made first:
//   1. time advances (the step is capped at Time::maximumDeltaTime)
//   2. systems read input: the frame's pointer and keys; a press or release reaches the
//      interface (a button) before any game code sees it
//   3. Start of every component queued before this frame began (created or first enabled)
//   4. fixed physics steps, as many as the accumulated time holds, with their trigger reports
//   5. Update of every started, enabled component of an active object
//   6. routines waiting for a frame, a time or a condition
//   7. LateUpdate
//   8. systems render: the mixer advances the sounds, then the renderer draws
//   9. routines waiting for the end of the frame
//  10. destructions that are due (OnDisable, then OnDestroy, then every Ref reads none)
//  11. systems finish the frame, between two frames' work, in this order:
//      a. the input system applies the pause, resume and quit of a script: OnApplicationPause
//         of every component, then of the systems; after a quit the loop runs no more frames
//      (the developer tools, when there, apply the content files edited since: LiveReload.h)
//      b. the scene manager carries out the loads asked for during the frame: the old scenes
//         are destroyed, the new one's creation steps run, its Starts come with the next frame
//      c. the store hands the frame's writes to its writer, which commits them as one
//         transaction; it is the last step, so the writes of a. and b. are in it
//
// Creation steps (Awake, then OnEnable) run when a component is added to an active object or
// its object first becomes active; inside a ConstructionBatch (scene load, copies) they wait
// for the batch to close and then run in CreationPriority order, lower first, ties in creation
// order. Start runs once, in step 3 of the first frame after the component became enabled.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FrameProfiler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current() { return *current_; }
  static bool HasCurrent() { return current_ != nullptr; }

  Scene& CreateScene(std::string name);
  Scene& ActiveScene() const { return *active_; }
  bool HasActiveScene() const { return active_ != nullptr; }
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  // Destroys every object of the scene at once (OnDisable, OnDestroy) and forgets it.
  void UnloadScene(Scene& scene);
  Scene* FindScene(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // Moves a root object into the scene that outlives scene loads.
  void DontDestroyOnLoad(GameObject& object);
  Scene& PersistentScene() { return *persistent_; }

  // A new active object, in the parent's scene, or a root of the active scene.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A new active root object of the given scene.
  GameObject& CreateObject(std::string name, Scene& scene);
  // Destroys at the end of the frame in which `delay` seconds of game time have passed.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component, float delay = 0);

  // Holds back creation steps until it ends; see the header comment.
  class ConstructionBatch {
   public:
    explicit ConstructionBatch(World& world) : world_(world) { ++world_.batchDepth_; }
    ~ConstructionBatch() { world_.CloseBatch(); }
    ConstructionBatch(const ConstructionBatch&) = delete;
    ConstructionBatch& operator=(const ConstructionBatch&) = delete;

   private:
    World& world_;
  };

  // Runs one whole frame; `unscaledStep` is the wall time since the last frame.
  void Frame(float unscaledStep);
  // True while Frame() runs; work that must not happen inside a frame waits for its end.
  bool InFrame() const { return inFrame_; }
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // The table of systems: one of each kind, found by type. A system made by Add is the world's
  // and ends with it (after its scenes, so components may use it to the last); a lent one stays
  // its owner's (the save outlives a run) and leaves the table when it ends. Either replaces the
  // system of its kind.
  // `Made` may implement the interface T, which is what Get<T>() then finds.
  template <class T, class Made = T, class... Args>
  Made& Add(Args&&... args) {
    Remove<T>();
    auto made = std::make_unique<Made>(*this, std::forward<Args>(args)...);
    Made& system = *made;
    Place(T::kSlot, Kind<T>(), system, std::move(made));
    return system;
  }
  template <class T>
  void Lend(T& system) {
    Remove<T>();
    Place(T::kSlot, Kind<T>(), system, nullptr);
  }
  template <class T>
  void Remove() {
    Clear(Index(T::kSlot));
  }
  // The world's system of type T; none when it runs without one (or with another type there).
  template <class T>
  T* Get() const {
    const Entry& entry = systems_[Index(T::kSlot)];
    return entry.kind == Kind<T>() ? static_cast<T*>(entry.system) : nullptr;
  }

  RoutineScheduler& routines() { return routines_; }
  // What the phases of its frames cost, while enabled (the developer overlay shows it).
  FrameProfiler& profiler() { return profiler_; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachObject([&](GameObject& o) {
      if (!found && (includeInactive || o.activeInHierarchy())) found = o.GetComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    ForEachObject([&](GameObject& o) {
      if (includeInactive || o.activeInHierarchy()) o.GetComponents(found);
    });
    return found;
  }
  template <class F>
  void ForEachObject(F&& visit) const {
    for (auto& scene : scenes_) scene->ForEachObject(visit);
  }

 private:
  friend class GameObject;
  friend class Component;

  // Lifecycle transitions; each is a no-op when the component is already in that state.
  void Activate(Component& c);
  void Deactivate(Component& c);
  void RunCreation(Component& c);
  void QueueStart(Component& c);
  void CloseBatch();

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunDestructions();
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void Unlist(Component& c);
  void SetIdle(Component& c, bool lateUpdate, bool idle);
  void MoveToScene(GameObject& object, Scene& scene);
  void CompactLists();
  template <class F>
  void ForEachLiveComponent(F&& call);

  friend class WorldSystem;
  // One slot of the systems table; `kind` tells the type in it, so Get never casts wrongly.
  struct Entry {
    WorldSystem* system = nullptr;
    const void* kind = nullptr;
    std::unique_ptr<WorldSystem> owned;  // null for a lent system
  };
  template <class T>
  static const void* Kind() {
    static constexpr char tag = 0;
    return &tag;
  }
  static constexpr size_t Index(SystemSlot slot) { return static_cast<size_t>(slot); }
  void Place(SystemSlot slot, const void* kind, WorldSystem& system,
             std::unique_ptr<WorldSystem> owned);
  void Clear(size_t slot);
  void Forget(WorldSystem& system);
  template <class F>
  void ForEachSystem(F&& call);
  // ForEachSystem, each system's call timed in its section.
  template <class F>
  void TimeEachSystem(F&& call);

  static inline World* current_ = nullptr;

  RoutineScheduler routines_;
  FrameProfiler profiler_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::array<Entry, kSystemSlots> systems_;

  bool inFrame_ = false;
  int batchDepth_ = 0;
  std::vector<Ref<Component>> pendingCreation_;
  std::vector<Ref<Component>> pendingStart_, startingNow_;
  // A place in a per-frame list: its component (none once it has left) and whether that hook
  // rests (Component::SetUpdateIdle), read here so that the pass does not touch the component.
  struct Listed {
    Component* component;
    bool idle;
  };
  std::vector<Listed> updateList_, lateUpdateList_;
  bool listsDirty_ = false;

  struct PendingDestroy {
    ObjectId target;
    bool isComponent;
    double at;
  };
  std::vector<PendingDestroy> pendingDestroy_, dueDestroy_;
};

// Shorthands for the current world, as game code calls them.
inline void Destroy(GameObject& object, float delay = 0) {
  World::Current().Destroy(object, delay);
}
inline void Destroy(Component& component, float delay = 0) {
  World::Current().Destroy(component, delay);
}

}  // namespace engine
