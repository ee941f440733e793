/*
 * Runs one cooking station through coroutines and event handlers that meet in a few shared fields.
 * A delivery lays fish on stackPivot, and ChefUpdate polls that pile and runs CookFishAsync for
 * one fish at a time. The cook reserves `plate` before it triggers the chef's animation. The
 * clip's events must then come in the order food ready, serve, go for next, since serving needs
 * both `food` and `plate` and DoNext releases the waiting cook.
 */
#include "game/kitchen/SpeshialChef.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "game/core/ColliderExtensions.h"
#include "game/core/CurrentLevel.h"
#include "game/core/EnumerableExtension.h"
#include "game/core/GameSounds.h"
#include "game/core/Tween.h"
#include "game/core/Vibration.h"
#include "game/inventory/Inventory.h"
#include "game/kitchen/StationItems.h"

using namespace engine;

namespace {

constexpr quat kRest{1, 0, 0, 0};

}  // namespace

void SpeshialChef::Fields(FieldVisitor& v) {
  v.Field("trigger", trigger);
  v.Field("stackPivot", stackPivot);
  v.Field("targetRotation", targetRotation);
  v.Field("rail", rail);
  v.Field("chefEventManager", chefEventManager);
  v.Field("chefAnim", chefAnim);
  v.Field("chefRoomAnim", chefRoomAnim);
  v.Field("lockedBylevel", lockedBylevel);
  v.Field("collectionFish", collectionFish);
  v.Field("foodItems", foodItems);
  v.Field("plateSpawnPoint", plateSpawnPoint);
  v.Field("cuttingFishGrapghics", cuttingFishGrapghics);
  v.Field("EmptySign", EmptySign);
  v.Field("fishProvider", fishProvider);
  v.Field("cookDuration", cookDuration);
  v.Field("foodPerFish", foodPerFish);
  v.Field("requiredLevel", requiredLevel);
}

bool SpeshialChef::isUnlocked() const { return CurrentLevel::Value >= requiredLevel; }

// The optional tells a name not looked up yet from one found empty; after the first call a change
// of collectionFish goes unseen.
const std::string& SpeshialChef::FishName() const {
  if (!fishName_)
    fishName_ = collectionFish && fishProvider ? fishProvider->Describe(*collectionFish).name
                                               : std::string();
  return *fishName_;
}

void SpeshialChef::Start() {
  // Leaving here, before any subscription, lets the handlers and coroutines below use stackPivot
  // and fishProvider without checking them.
  if (!stackPivot || !fishProvider || !collectionFish || FishName().empty()) {
    Log(name() +
        ": SpeshialChef needs its stackPivot, fishProvider and collectionFish; it cooks "
        "nothing");
    return;
  }
  if (!rail || !chefAnim || !chefEventManager)
    Log(name() + ": SpeshialChef has no rail, chefAnim or chefEventManager; it serves nothing");
  if (SimpleTrigger* zone = trigger.Get()) {
    zone->OnEnterTriggerEvent.Add(this, &SpeshialChef::OnEnterTrigger);
    zone->OnExitTriggerEvent.Add(this, &SpeshialChef::OnExitTrigger);
  }
  if (ChefEventsManager* events = chefEventManager.Get()) {
    events->FoodReadyEvent.Add(this, &SpeshialChef::OnFoodReady);
    events->ServeFoodEvent.Add(this, &SpeshialChef::OnServeFood);
    events->ServingDoneEvent.Add(this, &SpeshialChef::OnServingDone);
    events->GoForNext.Add(this, &SpeshialChef::DoNext);
  }
  if (lockedBylevel) lockedBylevel->SetUnlockLevel(requiredLevel);
  if (isUnlocked()) {
    Open();
  } else {
    CurrentLevel::RegisterChangeEvent(this, &SpeshialChef::OnChangeLevel);
    levelHeard_ = true;
  }
}

void SpeshialChef::OnDestroy() {
  if (SimpleTrigger* zone = trigger.Get()) {
    zone->OnEnterTriggerEvent.Remove(this, &SpeshialChef::OnEnterTrigger);
    zone->OnExitTriggerEvent.Remove(this, &SpeshialChef::OnExitTrigger);
  }
  if (ChefEventsManager* events = chefEventManager.Get()) {
    events->FoodReadyEvent.Remove(this, &SpeshialChef::OnFoodReady);
    events->ServeFoodEvent.Remove(this, &SpeshialChef::OnServeFood);
    events->ServingDoneEvent.Remove(this, &SpeshialChef::OnServingDone);
    events->GoForNext.Remove(this, &SpeshialChef::DoNext);
  }
  if (levelHeard_) CurrentLevel::UnRegisterChangeEvent(this, &SpeshialChef::OnChangeLevel);
}

void SpeshialChef::Open() {
  // A sign still up from a visit below the level goes: the station is open now.
  if (lockedBylevel) lockedBylevel->Hide();
  ShowEmptySign(true);
  StartRoutine(ChefUpdate());
}

// Unregisters before opening, because a later level change would pass isUnlocked too and start a
// second ChefUpdate on the same pile.
void SpeshialChef::OnChangeLevel(int /*level*/) {
  if (!isUnlocked()) return;
  CurrentLevel::UnRegisterChangeEvent(this, &SpeshialChef::OnChangeLevel);
  levelHeard_ = false;
  Open();
}

void SpeshialChef::ShowEmptySign(bool shown) {
  if (EmptySign && EmptySign->activeSelf() != shown) EmptySign->SetActive(shown);
}

void SpeshialChef::OnEnterTrigger(Collider& other) {
  if (!isUnlocked()) {
    if (lockedBylevel) lockedBylevel->Show();
    return;
  }
  int remainedSpace = 0;
  if (stackPivot->HasSpace(remainedSpace)) StartRoutine(CollectItemAsync(&other, remainedSpace));
}

void SpeshialChef::OnExitTrigger(Collider& /*other*/) {
  if (!isUnlocked() && lockedBylevel) lockedBylevel->Hide();
}

// The amount is fixed on entry at the smaller of fish held and room: 5 held with room for 3 gives
// 3, laid at about 0, 0.25 and 0.5 s. The visitor may be destroyed during those waits, so
// `backpack` and `other` are tested again on each turn. Walking out of the area does not stop a
// delivery.
Routine SpeshialChef::CollectItemAsync(Ref<Collider> other, int count) {
  Ref<Inventory> backpack = other ? ColliderExtensions::GetInventory(*other) : nullptr;
  int held = 0;
  if (!backpack || !backpack->HasItem(FishName(), held)) co_return;
  const int n = std::min(held, count);
  vec3 from = other->transform().Position();
  for (int i = 0; i < n; ++i) {
    // Deliveries overlap: one that began with room and fish in hand ends once another has
    // taken the fish or filled the pile, so no fish is laid that the backpack did not give.
    int left = 0, room = 0;
    if (!backpack || !backpack->HasItem(FishName(), left) || !stackPivot->HasSpace(room)) break;
    if (other) from = other->transform().Position();
    StackData* item = StationItems::CaughtFish(*fishProvider, FishName(), from, name());
    // Breaking before Remove leaves the fish in the backpack when no copy could be made.
    if (!item) break;
    stackPivot->AddItem(*item, targetRotation, StationItems::kPileFlight, StationItems::kPileArc);
    PlaySoundAt(GameSound::FishToChef, transform().Position());
    if (i == 0) Vibrate(Buzz::Delivery);  // once a delivery, as the first fish goes
    backpack->Remove(FishName(), 1);
    co_await Seconds(kDeliveryInterval);
  }
}

// While a fish cooks, the loop is suspended inside CookFishAsync, so a pile emptied by its last
// fish shows the sign and stops the room only after that fish's dishes are done.
Routine SpeshialChef::ChefUpdate() {
  for (;;) {
    if (!stackPivot->HasAnyItem()) {
      ShowEmptySign(true);
      if (chefRoomAnim) {
        chefRoomAnim->Stop();
        // One turn at a time brings the room back to rest from wherever the clip left it.
        if (!turnBack_ && chefRoomAnim->transform().Rotation() != kRest)
          turnBack_ = StartRoutine(TurnRoomBack());
      }
      co_await NextFrame();
    } else if (!isCooking) {
      // A turn back still running would go on writing the room's rotation against the clip.
      StopRoutine(turnBack_);
      if (chefRoomAnim) chefRoomAnim->Play("Rotation");
      ShowEmptySign(false);
      isCooking = true;
      co_await CookFishAsync();
      co_await Seconds(kPauseAfterFish);
      co_await NextFrame();
    } else {
      co_await NextFrame();
    }
  }
}

Routine SpeshialChef::TurnRoomBack() {
  Ref<AnimationPlayer> room = chefRoomAnim;
  const quat from = room->transform().Rotation();
  // The last step sets kRest itself, not a blend, so ChefUpdate's exact comparison finds the room
  // at rest and starts no further turn.
  co_await Tween(kTurnBack, [&](float t) {
    if (room) room->transform().SetRotation(t < 1 ? Nlerp(from, kRest, t) : kRest);
  });
}

// With the default values a fish takes at least 1 + 2 * 2 = 5 s, plus the waits for plates and for
// the clip.
Routine SpeshialChef::CookFishAsync() {
  co_await Seconds(kPauseBeforeFish);
  // The top is looked up after the pause, so it is the top of the pile as it stands by then.
  if (StackData* fish = stackPivot->GetStackItem(stackPivot->ItemCount() - 1))
    world().Destroy(fish->gameObject());
  if (cuttingFishGrapghics) cuttingFishGrapghics->SetActive(true);
  if (chefAnim) chefAnim->SetBool("IsCooking", true);
  PlaySoundAt(GameSound::Chop, transform().Position());
  for (int dish = 0; dish < foodPerFish; ++dish) {
    // Cleared before the trigger, or the previous dish's event would let this one straight through
    // the wait below.
    CanGoForNext = false;
    co_await Seconds(cookDuration);
    // A rail with no empty plate holds the cook here. The plate has to be reserved before "Cooked"
    // fires, because the clip's serve event uses it.
    co_await Until([this] { return rail && rail->HasEmptyPlate(); });
    rail->GetClosestEmptyPlate(transform().Position(), plate);
    if (chefAnim) chefAnim->SetTrigger("Cooked");
    co_await Until([this] { return CanGoForNext; });
  }
  if (chefAnim) chefAnim->SetBool("IsCooking", false);
  if (cuttingFishGrapghics) cuttingFishGrapghics->SetActive(false);
}

void SpeshialChef::OnFoodReady() {
  const Template* dish = foodItems.empty() ? nullptr : EnumerableExtension::PickRandom(foodItems);
  if (!dish || !plateSpawnPoint) {
    Log(name() + ": SpeshialChef has no dish to make or no plateSpawnPoint");
    return;
  }
  food = StationItems::Dish(*dish, plateSpawnPoint->transform());
}

void SpeshialChef::OnServeFood() {
  if (!food || !plate || !rail) {
    Log(name() + ": SpeshialChef has no dish or plate to serve");
    return;
  }
  PlaySoundAt(GameSound::DishLaunch, transform().Position());
  // The dish goes on first: AddFilledPlate is for a plate that already carries one.
  plate->AddItem(*food);
  rail->AddFilledPlate(*plate);
  food = nullptr;  // served once: a repeated event finds nothing to serve
  plate = nullptr;
}

// Clearing the flag while CookFishAsync still runs starts no second cycle, as ChefUpdate is still
// waiting on it.
void SpeshialChef::OnServingDone() { isCooking = false; }

void SpeshialChef::DoNext() {
  if (chefAnim) chefAnim->SetTrigger("GoForNext");
  CanGoForNext = true;
}
