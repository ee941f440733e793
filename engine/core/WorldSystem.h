// The engine modules that take part in a world's frame. A world keeps at most one system of
// each kind, in a table whose order is SystemSlot's: in every phase of the frame (World.h) the
// systems run in that order, whichever was made first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class World;

// A system type names its place with `static constexpr SystemSlot kSlot`. The store is last, so
// its commit at the end of the frame holds everything the frame's other steps wrote. The
// developer tools (live reload) come before the scenes, so a scene load they ask for at the
// frame's end is carried out at that same end.
enum class SystemSlot : uint8_t { Input, Physics, Audio, Tools, Scenes, Render, Notifications, Store };
inline constexpr size_t kSystemSlots = static_cast<size_t>(SystemSlot::Store) + 1;

class WorldSystem {
 public:
  WorldSystem() = default;
  // A system that ends while a world still uses it leaves that world's table.
  virtual ~WorldSystem();
  WorldSystem(const WorldSystem&) = delete;
  WorldSystem& operator=(const WorldSystem&) = delete;

  // The phases, as World.h orders them.
  virtual void ReadInput() {}
  virtual void FixedStep(float /*step*/) {}
  virtual void Render() {}
  virtual void EndFrame() {}
  // After every component heard of it.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  World* usedBy_ = nullptr;  // the world whose table holds it
};

}  // namespace engine
