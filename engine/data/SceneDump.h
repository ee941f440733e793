// The state of the running game as JSON, for tests and tools (shoreline --dump-scene); the
// layout is described in docs/SCENES.md.
#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/data/Reflection.h"

namespace engine {

// The object's path from the root of its scene, such as "Harbour/Buoy1".
std::string ObjectPath(const GameObject& object);

// One object (without its children) as DumpScenes writes it; references as object paths.
Json DumpObject(GameObject& object);

// Every scene with every object (its path, name, tag, layer, active flags, local and world
// transform) and every component (type, enabled flag, every reflected field).
Json DumpScenes(const World& world);

}  // namespace engine
