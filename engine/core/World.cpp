/*
 * Owns the scenes, the table of systems and the lists that drive components, and advances them one
 * step per Frame call. A component goes through Activate (Awake, OnEnable), waits in pendingStart_
 * until RunStarts calls Start and puts it on the update lists, and leaves through DestroyNow.
 * Destroy only queues its target, and RunDestructions carries that out near the end of the frame,
 * after updates and rendering. The update lists hold raw pointers and each component remembers its
 * places in them, so removal blanks an entry and CompactLists closes the gaps once the walks are
 * over.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

World::World() {
  current_ = this;
  routines_.MakeCurrent();
  // The clock is shared static state, so a new world starts it again from zero with the default
  // scale and steps.
  Time::state_ = Time::State{};
  scenes_.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad"));
  persistent_ = scenes_.back().get();
}

World::~World() {
  // Unloading runs component hooks, which must find this world and its scheduler as the current
  // ones. Systems go after the scenes, so those hooks can still reach them, and in reverse slot
  // order.
  current_ = this;
  routines_.MakeCurrent();
  while (scenes_.size() > 0) UnloadScene(*scenes_.back());
  for (size_t slot = kSystemSlots; slot-- > 0;) Clear(slot);
  if (current_ == this) current_ = nullptr;
}

// A system that ends while still listed takes itself out, so the table keeps no dangling pointer
// to it.
WorldSystem::~WorldSystem() {
  if (usedBy_) usedBy_->Forget(*this);
}

// ---- the systems table

void World::Place(SystemSlot slot, const void* kind, WorldSystem& system,
                  std::unique_ptr<WorldSystem> owned) {
  if (system.usedBy_) system.usedBy_->Forget(system);  // one world's table at a time
  Entry& entry = systems_[Index(slot)];
  entry.system = &system;
  entry.kind = kind;
  // The entry names the new system by now, so a formerly owned one that is deleted here finds no
  // slot of its own to clear.
  entry.owned = std::move(owned);
  system.usedBy_ = this;
}

void World::Clear(size_t slot) {
  Entry& entry = systems_[slot];
  if (!entry.system) return;
  // Unlinked first, so that the destructor run by the reset below does not call back into Forget.
  entry.system->usedBy_ = nullptr;
  entry.system = nullptr;
  entry.kind = nullptr;
  entry.owned.reset();  // last: a system's end may ask the table for the others
}

void World::Forget(WorldSystem& system) {
  for (size_t slot = 0; slot < kSystemSlots; ++slot)
    if (systems_[slot].system == &system) Clear(slot);
}

template <class F>
void World::ForEachSystem(F&& call) {
  for (Entry& entry : systems_)  // a system may leave the table on the way: read every slot anew
    if (entry.system) call(*entry.system);
}

template <class F>
void World::TimeEachSystem(F&& call) {
  for (size_t slot = 0; slot < kSystemSlots; ++slot) {
    if (!systems_[slot].system) continue;
    FrameProfiler::Scope scope(profiler_, SectionOf(static_cast<SystemSlot>(slot)));
    call(*systems_[slot].system);
  }
}

// ---- scenes and objects

Scene& World::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
  if (!active_) active_ = scenes_.back().get();
  return *scenes_.back();
}

void World::UnloadScene(Scene& scene) {
  // A copy, because DestroyNow removes each root from the scene's own list.
  std::vector<GameObject*> roots = scene.roots();
  for (GameObject* root : roots)
    if (root->IsAlive()) DestroyNow(*root);
  if (active_ == &scene) active_ = nullptr;
  if (persistent_ == &scene) persistent_ = nullptr;
  std::erase_if(scenes_, [&](auto& s) { return s.get() == &scene; });
  // There is no break, so the last remaining scene other than the persistent one becomes active.
  // With none left, active_ stays null and the next CreateScene fills it.
  if (!active_) {
    for (auto& s : scenes_)
      if (s.get() != persistent_) active_ = s.get();
  }
}

Scene* World::FindScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void World::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, whichever of its objects was passed in.
  GameObject& root = object.transform().Root().gameObject();
  if (&root.scene() == persistent_) return;
  // Must come before the move, after which root.scene() already names the persistent scene.
  // MoveToScene itself leaves the root lists alone.
  root.scene().RemoveRoot(root);
  MoveToScene(root, *persistent_);
  persistent_->AddRoot(root);
}

void World::MoveToScene(GameObject& object, Scene& scene) {
  Scene& from = object.scene();
  // Only ownership changes hands; the object stays at its address, so references to it and its
  // transform links hold.
  if (&from != &scene) scene.Adopt(from.Release(object));
  for (Transform* child : object.transform().Children()) MoveToScene(child->gameObject(), scene);
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  Scene* scene = parent ? &parent->gameObject().scene() : active_;
  if (!scene) scene = &CreateScene("Untitled");
  GameObject& object = CreateObject(std::move(name), *scene);
  // The object was made as a root of the parent's scene; passing false keeps its local values, so
  // it sits at the parent's origin.
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

GameObject& World::CreateObject(std::string name, Scene& scene) {
  GameObject& object = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
  scene.AddRoot(object);
  return object;
}

void World::Destroy(GameObject& object, float delay) {
  if (!object.IsAlive()) return;
  if (delay <= 0) object.destroying_ = true;
  // Queued by id, so a target that is gone by then is skipped. The delay counts scaled game time:
  // at time 10 a delay of 2.5 falls due at 12.5, and a negative delay counts as zero.
  pendingDestroy_.push_back({object.id(), false, Time::timeAsDouble() + std::max(delay, 0.f)});
}

void World::Destroy(Component& component, float delay) {
  if (!component.IsAlive()) return;
  if (delay <= 0) component.destroyed_ = true;
  pendingDestroy_.push_back({component.id(), true, Time::timeAsDouble() + std::max(delay, 0.f)});
}

// ---- lifecycle transitions

void World::Activate(Component& c) {
  // While a batch is open even Awake waits, until the outermost CloseBatch has put the components
  // in priority order.
  if (batchDepth_ > 0) {
    pendingCreation_.push_back(&c);
    return;
  }
  GameObject& object = c.gameObject();
  // Awake runs once in a component's life, and also for a disabled one.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Checked after Awake, which may itself have disabled, deactivated or destroyed the component,
  // or already brought it through OnEnable.
  if (!object.activeInHierarchy() || !c.enabled_ || c.activeAndEnabled_ || !c.IsAlive()) return;
  c.activeAndEnabled_ = true;
  c.OnEnable();
  QueueStart(c);
}

void World::Deactivate(Component& c) {
  if (c.activeAndEnabled_) {
    c.activeAndEnabled_ = false;
    c.OnDisable();
  }
  if (!c.gameObject().activeInHierarchy()) routines_.StopAll(c);
}

void World::QueueStart(Component& c) {
  // Start runs once in a lifetime, and a component switched off and on before RunStarts must not
  // be queued twice.
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStart_.push_back(&c);
}

void World::CloseBatch() {
  if (--batchDepth_ > 0) return;
  std::vector<Ref<Component>> batch;
  // Emptied before any hook runs, so a batch opened inside Awake or OnEnable collects into a fresh
  // list.
  batch.swap(pendingCreation_);
  // Lower priorities go first; the stable sort keeps equal ones in the order they were queued.
  std::stable_sort(batch.begin(), batch.end(),
                   [](const Ref<Component>& a, const Ref<Component>& b) {
                     return a->CreationPriority() < b->CreationPriority();
                   });
  for (auto& ref : batch)
    if (Component* c = ref.Get(); c && c->gameObject().activeInHierarchy()) Activate(*c);
}

// ---- the frame

void World::Frame(float unscaledStep) {
  using Section = FrameSection;
  using Scope = FrameProfiler::Scope;
  current_ = this;
  routines_.MakeCurrent();
  profiler_.BeginFrame();
  inFrame_ = true;
  Time::State& t = Time::state_;
  // With a maximum of 1/3 s, a stall of 1 s counts as 0.333 s, and at time scale 0.5 deltaTime is
  // 0.167 s. The unscaled clock advances by the clamped step too.
  t.unscaledDeltaTime = std::clamp(unscaledStep, 0.f, t.maximumDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += t.unscaledDeltaTime;
  ++t.frameCount;

  TimeEachSystem([](WorldSystem& s) { s.ReadInput(); });
  {
    Scope scope(profiler_, Section::Update);
    RunStarts();
  }
  t.fixedAccumulator += t.deltaTime;
  // Frames of 0.0167 s with a fixed step of 0.02 s run no step at first, then one at 0.0333,
  // leaving 0.0133. After 0.333 s sixteen steps are due but eight run, and the line below the loop
  // cuts the remaining 0.173 to 0.02, so a slow frame does not burden the next ones.
  for (int steps = 0; t.fixedAccumulator >= t.fixedDeltaTime && steps < 8; ++steps) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    TimeEachSystem([&](WorldSystem& s) { s.FixedStep(t.fixedDeltaTime); });
  }
  t.fixedAccumulator = std::min(t.fixedAccumulator, static_cast<double>(t.fixedDeltaTime));
  {
    Scope scope(profiler_, Section::Update);
    RunUpdates();
  }
  {
    Scope scope(profiler_, Section::Routines);
    routines_.ResumeWaiting(t.time);
  }
  {
    Scope scope(profiler_, Section::Update);
    RunLateUpdates();
  }
  TimeEachSystem([](WorldSystem& s) { s.Render(); });
  {
    Scope scope(profiler_, Section::Routines);
    routines_.ResumeEndOfFrame();
  }
  {
    Scope scope(profiler_, Section::Update);
    // Comes after rendering: a component destroyed during Update stays listed and can still get
    // its LateUpdate this frame.
    RunDestructions();
    CompactLists();
  }
  inFrame_ = false;
  TimeEachSystem([](WorldSystem& s) { s.EndFrame(); });
  profiler_.EndFrame();
}

void World::RunStarts() {
  startingNow_.swap(pendingStart_);  // components queued during these Starts wait a frame
  for (auto& ref : startingNow_) {
    Component* c = ref.Get();
    if (!c) continue;
    // Cleared even when Start is skipped below, so that enabling the component later can queue it
    // again.
    c->startQueued_ = false;
    if (c->started_ || !c->activeAndEnabled_) continue;
    c->started_ = true;
    // Listed before Start runs, so an idle change made inside Start reaches the entries. The first
    // Update follows in this same frame.
    c->updateSlot_ = updateList_.size();
    updateList_.push_back({c, c->updateIdle_});
    c->lateUpdateSlot_ = lateUpdateList_.size();
    lateUpdateList_.push_back({c, c->lateUpdateIdle_});
    c->Start();
  }
  startingNow_.clear();
}

namespace {

// The lists walk components scattered over the heap: while one runs, those a few places on are
// asked for from memory, and the transform of one nearer (its component has come in by then).
template <class List>
void FetchAhead(const List& list, size_t i) {
  // In a list of 10 the last entry fetched is 9, from i = 3. The idle flag sits in the entry, so
  // passing over an idle component never loads it.
  if (i + 6 < list.size() && !list[i + 6].idle && list[i + 6].component) {
    const char* ahead = reinterpret_cast<const char*>(list[i + 6].component);
    __builtin_prefetch(ahead);
    __builtin_prefetch(ahead + 64);  // a component's own fields begin in its second line
  }
  if (i + 3 < list.size() && !list[i + 3].idle && list[i + 3].component)
    __builtin_prefetch(&list[i + 3].component->transform());
}

}  // namespace

void World::RunUpdates() {
  for (size_t i = 0; i < updateList_.size(); ++i) {
    FetchAhead(updateList_, i);
    // A copy, and the list is indexed anew after the call, so no reference into the vector is held
    // while Update runs.
    const Listed entry = updateList_[i];
    Component* c = entry.component;
    if (entry.idle || !c || !c->activeAndEnabled_) continue;
    c->Update();
    if (c->skipUpdate_) {
      // Blanked rather than erased: erasing would shift later entries and falsify the places their
      // components remember.
      updateList_[i].component = nullptr;
      c->updateSlot_ = Component::kUnlisted;
      listsDirty_ = true;
    }
  }
}

void World::RunLateUpdates() {
  for (size_t i = 0; i < lateUpdateList_.size(); ++i) {
    FetchAhead(lateUpdateList_, i);
    const Listed entry = lateUpdateList_[i];
    Component* c = entry.component;
    if (entry.idle || !c || !c->activeAndEnabled_) continue;
    c->LateUpdate();
    if (c->skipLateUpdate_) {
      lateUpdateList_[i].component = nullptr;
      c->lateUpdateSlot_ = Component::kUnlisted;
      listsDirty_ = true;
    }
  }
}

void World::Unlist(Component& c) {
  if (c.updateSlot_ != Component::kUnlisted) updateList_[c.updateSlot_].component = nullptr;
  if (c.lateUpdateSlot_ != Component::kUnlisted)
    lateUpdateList_[c.lateUpdateSlot_].component = nullptr;
  c.updateSlot_ = c.lateUpdateSlot_ = Component::kUnlisted;
  listsDirty_ = true;
}

// The component keeps the flag for when it is listed later, and the entry mirrors it for the walk.
// Waking a component during a walk takes effect this frame only if its entry is still ahead.
void World::SetIdle(Component& c, bool lateUpdate, bool idle) {
  (lateUpdate ? c.lateUpdateIdle_ : c.updateIdle_) = idle;
  const size_t slot = lateUpdate ? c.lateUpdateSlot_ : c.updateSlot_;
  if (slot != Component::kUnlisted) (lateUpdate ? lateUpdateList_ : updateList_)[slot].idle = idle;
}

void World::CompactLists() {
  if (!listsDirty_) return;
  listsDirty_ = false;
  // Keeps the order and renumbers: entries A, blank, C become A at 0 and C at 1. The write index
  // never passes the read index, so this works in place.
  auto compact = [](std::vector<Listed>& list, size_t Component::*slot) {
    size_t n = 0;
    for (const Listed& entry : list)
      if (entry.component) {
        entry.component->*slot = n;
        list[n++] = entry;
      }
    list.resize(n);
  };
  compact(updateList_, &Component::updateSlot_);
  compact(lateUpdateList_, &Component::lateUpdateSlot_);
}

// ---- destruction

void World::RunDestructions() {
  for (;;) {
    double now = Time::timeAsDouble();
    // Due entries are moved out before any hook runs, since hooks may call Destroy and grow
    // pendingDestroy_. What they add with no delay is due at once and is taken by the next round.
    dueDestroy_.clear();
    size_t kept = 0;
    for (const PendingDestroy& d : pendingDestroy_) {
      if (d.at <= now)
        dueDestroy_.push_back(d);
      else
        pendingDestroy_[kept++] = d;
    }
    pendingDestroy_.resize(kept);
    if (dueDestroy_.empty()) return;
    for (const PendingDestroy& d : dueDestroy_) {
      // Null when an earlier entry already took the target along, such as a child whose parent was
      // destroyed first.
      Object* target = ObjectTable::Resolve(d.target);
      if (!target) continue;
      if (d.isComponent)
        DestroyNow(*static_cast<Component*>(target));
      else
        DestroyNow(*static_cast<GameObject*>(target));
    }
  }
}

void World::DestroyNow(GameObject& root) {
  // OnDisable for the whole subtree, then its routines stop, then OnDestroy for all of it.
  // Hooks may give a dying object new children: walk again until every object had its hooks.
  std::vector<GameObject*> dying, fresh;
  for (;;) {
    dying.clear();
    fresh.clear();
    auto collect = [&](GameObject& o) {
      dying.push_back(&o);
      if (!o.destroyHooksDone_) fresh.push_back(&o);
    };
    Scene::Visit(root, collect);
    if (fresh.empty()) break;
    for (GameObject* o : fresh) {
      // Set before the hooks, so the next walk does not count this object as fresh and run them
      // twice.
      o->destroying_ = o->destroyHooksDone_ = true;
      // By index, as OnDisable may add components and move the vector's storage.
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        if (c.activeAndEnabled_) {
          c.activeAndEnabled_ = false;
          c.OnDisable();
        }
      }
    }
    for (GameObject* o : fresh)
      for (auto& c : o->components_) routines_.StopAll(*c);
    for (GameObject* o : fresh)
      for (size_t i = 0; i < o->components_.size(); ++i)
        if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
  }
  // Only the top of the subtree is cut loose; the links inside it need no care, as all of it goes.
  if (root.transform().Parent())
    root.transform().Detach();
  else
    root.scene().RemoveRoot(root);
  // The update lists hold raw pointers, so every component must leave them before its object is
  // released.
  for (GameObject* o : dying) {
    for (auto& c : o->components_) {
      routines_.StopAll(*c);  // routines a late hook may have started
      Unlist(*c);
    }
  }
  // The returned owner is dropped at once, which deletes the object.
  for (GameObject* o : dying) o->scene().Release(*o);
}

void World::DestroyNow(Component& c) {
  if (c.activeAndEnabled_) {
    c.activeAndEnabled_ = false;
    c.OnDisable();
  }
  routines_.StopAll(c);
  if (c.awoken_) c.OnDestroy();
  Unlist(c);
  // Erasing the owning pointer deletes c, so this has to come last.
  auto& components = c.gameObject().components_;
  auto it = std::find_if(components.begin(), components.end(),
                         [&](auto& owned) { return owned.get() == &c; });
  if (it != components.end()) components.erase(it);
}

// ---- application events

template <class F>
void World::ForEachLiveComponent(F&& call) {
  // Collected first, because handlers may create or destroy objects while the hierarchy is being
  // walked. Disabled components are included if they are awake and their object is active.
  std::vector<Ref<Component>> targets;
  ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (c->awoken_) targets.emplace_back(c.get());
  });
  for (auto& ref : targets)
    if (Component* c = ref.Get()) call(*c);
}

void World::ApplicationPause(bool paused) {
  ForEachLiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
  ForEachSystem([&](WorldSystem& s) { s.OnApplicationPause(paused); });
}

void World::ApplicationQuit() {
  ForEachLiveComponent([&](Component& c) { c.OnApplicationQuit(); });
  ForEachSystem([](WorldSystem& s) { s.OnApplicationQuit(); });
}

}  // namespace engine
