#include "game/catching/CatchingTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "game/catching/CatchCountPop.h"
#include "game/catching/Fish.h"
#include "game/catching/FishBehavior.h"
#include "game/catching/FishLooks.h"
#include "game/catching/FishSpawner.h"
#include "game/catching/FishUIManager.h"
#include "game/catching/FlamingoExtraCatchLimit.h"
#include "game/catching/PlayerCatchAreaManager.h"
#include "game/catching/PlayerFishCatcher.h"

void RegisterCatchingTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<Fish>("Fish");
  TypeRegistry::RegisterComponent<FishBehavior>("FishBehavior");
  TypeRegistry::RegisterComponent<FishUIManager>("FishUIManager");
  TypeRegistry::RegisterComponent<FishSpawner>("FishSpawner");
  TypeRegistry::RegisterComponent<PlayerFishCatcher>("PlayerFishCatcher");
  TypeRegistry::RegisterComponent<PlayerCatchAreaManager>("PlayerCatchAreaManager");
  TypeRegistry::RegisterComponent<CatchCountPop>("CatchCountPop");
  TypeRegistry::RegisterAsset<FlamingoExtraCatchLimit>("FlamingoExtraCatchLimit");
  RegisterFishLooks();
  // A rising blip as a caught fish leaves the water.
  engine::AudioLibrary::Add(engine::AudioClip::Chirp("CatchFish", 520, 1180, 0.16f, 0.35f));
}
