/*
 * Registers the player's component types and one asset type with the type registry, each under a
 * string equal to its class name, then calls the two functions that register the looks. The
 * strings are separate literals, so renaming a class leaves its registered name as it was until
 * the string is changed too.
 */
#include "game/player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/player/CameraManager.h"
#include "game/player/CameraScreenFit.h"
#include "game/player/DiveBoard.h"
#include "game/player/FelamingoStation.h"
#include "game/player/FlamingoLooks.h"
#include "game/player/Flamingo_Ridable.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerFlamingoState.h"
#include "game/player/PlayerInventoryManager.h"
#include "game/player/PlayerLooks.h"
#include "game/player/PlayerMovementManager.h"
#include "game/player/PlayerSwimState.h"
#include "game/player/PlayerUIManager.h"
#include "game/player/PlayerWalkState.h"
#include "game/player/SeeThroughProp.h"

void RegisterPlayerTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<InputManager>("InputManager");
  // Registered as an asset, not a component: PlayerMovementManager holds it by plain pointer,
  // while its animator and controller are held through Ref.
  TypeRegistry::RegisterAsset<InputProvider>("InputProvider");
  TypeRegistry::RegisterComponent<PlayerMovementManager>("PlayerMovementManager");
  // The concrete states are listed without their base, PlayerMovementState, which has pure virtual
  // functions and so cannot be created.
  TypeRegistry::RegisterComponent<PlayerWalkState>("PlayerWalkState");
  TypeRegistry::RegisterComponent<PlayerSwimState>("PlayerSwimState");
  TypeRegistry::RegisterComponent<PlayerFlamingoState>("PlayerFlamingoState");
  TypeRegistry::RegisterComponent<Flamingo_Ridable>("Flamingo_Ridable");
  TypeRegistry::RegisterComponent<FelamingoStation>("FelamingoStation");
  TypeRegistry::RegisterComponent<PlayerData>("PlayerData");
  TypeRegistry::RegisterComponent<CameraManager>("CameraManager");
  TypeRegistry::RegisterComponent<CameraScreenFit>("CameraScreenFit");
  TypeRegistry::RegisterComponent<DiveBoard>("DiveBoard");
  TypeRegistry::RegisterComponent<PlayerUIManager>("PlayerUIManager");
  TypeRegistry::RegisterComponent<PlayerInventoryManager>("PlayerInventoryManager");
  TypeRegistry::RegisterComponent<SeeThroughProp>("SeeThroughProp");
  // Hands the mesh library seven builder functions, not finished meshes: four body parts, the
  // backpack and two for the diving board.
  RegisterPlayerLooks();
  RegisterFlamingoLooks();
}
