// Registers the engine's own component types (colliders, agents, ...) so scene files can place
// them by name. Call once at start-up, before the game's types.
#pragma once

namespace engine {
void RegisterEngineTypes();
}
