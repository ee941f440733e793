/*
 * Switches everything that depends on riding from one flag, so mounting and leaving run the same
 * steps with opposite values. The limits are assigned, not added to, so repeated calls with the
 * same flag do not pile up.
 */
#include "game/player/Flamingo_Ridable.h"

#include "engine/core/Log.h"
#include "game/catching/FlamingoExtraCatchLimit.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ScriptableInventory.h"

using namespace engine;

void Flamingo_Ridable::Fields(FieldVisitor& v) {
  v.Field("trigger", trigger);
  v.Field("sitPoint", sitPoint);
  v.Field("anim", anim);
  v.Field("flamingoExtraCatchLimit", flamingoExtraCatchLimit);
  v.Field("playerInventory", playerInventory);
  v.Field("extraCatchLimit", extraCatchLimit);
  v.Field("outline", outline);
  v.Field("walls", walls);
}

Transform* Flamingo_Ridable::SitPoint() const {
  return sitPoint ? &sitPoint->transform() : nullptr;
}

void Flamingo_Ridable::GettingRide(bool gettingRide) {
  if (GameObject* bounds = walls.Get()) bounds->SetActive(gettingRide);
  if (AnimationPlayer* clips = anim.Get())
    clips->Play(gettingRide ? "Flamingo@RunningWings" : "Flamingo@Upndown");
  if (flamingoExtraCatchLimit)
    flamingoExtraCatchLimit->ExtraLimit = gettingRide ? extraCatchLimit : 0;
  Inventory* backpack = playerInventory ? playerInventory->ConnectedInventory.Get() : nullptr;
  // Without a backpack only the capacity step and its event are skipped; the walls, clip and catch
  // limit above have already switched.
  if (!backpack) {
    Log(gameObject().name() + ": Flamingo_Ridable reaches no backpack; it gives no extra places");
    return;
  }
  backpack->TemporaryCapacity = gettingRide ? kRideCapacity : 0;
  // Raised after the assignment, so a listener that reads the capacity finds the new value.
  backpack->CapacityChangedEvent().Raise();
}
