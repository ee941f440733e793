// Behaviour attached to a game object. The engine calls the hooks below in the frame order
// written down in World.h; a component keeps its state in fields and its timed work in routines.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;

  GameObject& gameObject() const { return *gameObject_; }
  // Inline and kept apart: read by many components every frame.
  Transform& transform() const { return *transform_; }
  const std::string& name() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  // Disabling runs OnDisable but leaves running routines alone.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return activeAndEnabled_; }

  template <class T>
  T* GetComponent() const;

  // Runs the routine's first step at once; it then resumes as its waits say, until it ends,
  // is stopped, its component is destroyed or its object is deactivated. Refused (none) on an
  // inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  // Calls `call` after `seconds` of game time; a routine like any other.
  RoutineHandle Invoke(std::function<void()> call, float seconds);

  // Lower runs its creation step first on scene load and in copies (default 0).
  virtual int CreationPriority() const { return 0; }

  // Per-frame hooks. A type that does not override one leaves the per-frame list after the
  // first call (the base version marks it), so only real work is dispatched each frame.
  virtual void Update() { skipUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Trigger contacts, reported once per fixed physics step to the components of both objects.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // A hook with nothing to do for a while rests: the frame passes over it without calling it or
  // reading the component, as though it returned at once, and it keeps its place in the list,
  // so it runs in the same order once woken (in the pass under way, if its place is still ahead).
  void SetUpdateIdle(bool idle);
  void SetLateUpdateIdle(bool idle);

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;
  friend class Physics;  // delivers the trigger hooks

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's own
  bool skipUpdate_ = false;
  bool skipLateUpdate_ = false;
  bool updateIdle_ = false, lateUpdateIdle_ = false;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool activeAndEnabled_ = false;
  bool destroyed_ = false;  // Destroy() was called; carried out at the end of the frame
  uint32_t routines_ = 0;   // head of this component's routine list in the scheduler
  static constexpr size_t kUnlisted = static_cast<size_t>(-1);
  size_t updateSlot_ = kUnlisted, lateUpdateSlot_ = kUnlisted;
};

}  // namespace engine
