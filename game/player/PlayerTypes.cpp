#include "game/player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "game/player/TestRide.h"

void RegisterPlayerTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<InputManager>("InputManager");
  TypeRegistry::RegisterComponent<TestRide>("TestRide");
  TypeRegistry::RegisterAsset<InputProvider>("InputProvider");
}
