/*
 * Resolves the InputManager behind the subscription templates, trying the cheapest source first:
 * the cached reference, a search of the world, then a copy of the template.
 */
#include "game/player/InputProvider.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"

using namespace engine;

void InputProvider::Fields(FieldVisitor& v) { v.Field("_prefab", _prefab); }

InputManager* InputProvider::Manager() {
  if (InputManager* cached = _cachedInputManager.Get()) return cached;
  World& world = World::Current();
  if (InputManager* found = world.FindObjectOfType<InputManager>()) {
    _cachedInputManager = found;
    return found;
  }
  if (!_prefab) {
    Log("INPUT: " + name() + " has no input template to copy");
    return nullptr;
  }
  GameObject& copy = Instantiate(*_prefab);
  auto* input = copy.GetComponent<InputManager>();
  if (!input) {
    Log("INPUT: the template of " + name() + " has no InputManager");
    // Without this, each further call would leave another useless copy in the scene.
    world.Destroy(copy);
    return nullptr;
  }
  world.DontDestroyOnLoad(copy);
  _cachedInputManager = input;
  return input;
}
