/*
 * Ties the C++ classes of fish catching to the string names they are registered under, and for
 * some collector classes ties single methods to names as well. RegisterCatchingTypes is the one
 * entry point: it registers the fish and player types itself, hands the automatic collectors to a
 * local helper, then has the fish looks register their meshes and sprites, and adds the catch
 * sound last. Each type is registered under the exact spelling of its class name, so renaming a
 * class means deciding whether its string follows.
 */
#include "game/catching/CatchingTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "game/catching/AutoFishCollector.h"
#include "game/catching/AutoFishCollectorStationManager.h"
#include "game/catching/AutoFishCollectorUI.h"
#include "game/catching/AutoFishCollectorUnlocker.h"
#include "game/catching/AutoFishCollectorUpgrades.h"
#include "game/catching/AutoFishUnlockerAnimation.h"
#include "game/catching/CatchCountPop.h"
#include "game/catching/Fish.h"
#include "game/catching/FishBehavior.h"
#include "game/catching/FishLooks.h"
#include "game/catching/FishSpawner.h"
#include "game/catching/FishUIManager.h"
#include "game/catching/FlamingoExtraCatchLimit.h"
#include "game/catching/PlayerCatchAreaManager.h"
#include "game/catching/PlayerFishCatcher.h"

namespace {

// The automatic collectors; the menu's buttons and the catch clip call the named methods.
void RegisterCollectorTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<AutoFishCollector>("AutoFishCollector")
      .Method("CollectFish", &AutoFishCollector::CollectFish);
  TypeRegistry::RegisterComponent<AutoFishCollectorUpgrades>("AutoFishCollectorUpgrades")
      .Method("UpgradeCapacity", &AutoFishCollectorUpgrades::UpgradeCapacity)
      .Method("UpgradeTime", &AutoFishCollectorUpgrades::UpgradeTime);
  // The first handler's string repeats the method's spelling letter for letter. A caller that
  // looks it up by name has to use the same letters, so correcting the spelling here alone would
  // break that link.
  TypeRegistry::RegisterComponent<AutoFishCollectorUI>("AutoFishCollectorUI")
      .Method("CapatcityUpgradeClicked", &AutoFishCollectorUI::CapatcityUpgradeClicked)
      .Method("TimeUpgradeClicked", &AutoFishCollectorUI::TimeUpgradeClicked);
  TypeRegistry::RegisterComponent<AutoFishCollectorUnlocker>("AutoFishCollectorUnlocker");
  TypeRegistry::RegisterComponent<AutoFishCollectorStationManager>(
      "AutoFishCollectorStationManager")
      .Method("UnlockShop", &AutoFishCollectorStationManager::UnlockShop);
  // No include above bears this class's name; its declaration arrives through one of the other
  // collector headers.
  TypeRegistry::RegisterComponent<AutoFishCollectorManager>("AutoFishCollectorManager");
  TypeRegistry::RegisterComponent<AutoFishUnlockerAnimation>("AutoFishUnlockerAnimation");
}

}  // namespace

void RegisterCatchingTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<Fish>("Fish");
  TypeRegistry::RegisterComponent<FishBehavior>("FishBehavior");
  TypeRegistry::RegisterComponent<FishUIManager>("FishUIManager");
  TypeRegistry::RegisterComponent<FishSpawner>("FishSpawner");
  TypeRegistry::RegisterComponent<PlayerFishCatcher>("PlayerFishCatcher");
  TypeRegistry::RegisterComponent<PlayerCatchAreaManager>("PlayerCatchAreaManager");
  TypeRegistry::RegisterComponent<CatchCountPop>("CatchCountPop");
  // Registered as an asset, unlike the component types around it.
  TypeRegistry::RegisterAsset<FlamingoExtraCatchLimit>("FlamingoExtraCatchLimit");
  RegisterCollectorTypes();
  RegisterFishLooks();
  // A rising blip as a caught fish leaves the water.
  engine::AudioLibrary::Add(engine::AudioClip::Chirp("CatchFish", 520, 1180, 0.16f, 0.35f));
}
