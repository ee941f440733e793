/*
 * Runs a cooking station on two routines: a delivery, started when the player enters the trigger,
 * moves fish from backpack to pile, and an endless loop cooks them one at a time. A cycle does not
 * begin during a delivery, but a delivery may begin during a cycle. CookFishAsync waits for a
 * plate, then leaves the dish to the launch clip's events and ends once OnServingDone clears
 * isCooking. The stored count rises with each fish delivered and falls when a dish is served, not
 * when a fish leaves the pile.
 */
#include "game/kitchen/Chef.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/prefs/Prefs.h"
#include "game/core/ColliderExtensions.h"
#include "game/core/EnumerableExtension.h"
#include "game/core/GameSounds.h"
#include "game/core/StoreKeys.h"
#include "game/core/Tags.h"
#include "game/core/Tween.h"
#include "game/core/Vibration.h"
#include "game/inventory/Inventory.h"
#include "game/kitchen/StationItems.h"

using namespace engine;

namespace {

// GetFoodSrpite returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNone;

}  // namespace

void Chef::Fields(FieldVisitor& v) {
  v.Field("trigger", trigger);
  v.Field("stackPivot", stackPivot);
  v.Field("rail", rail);
  v.Field("chefEventManager", chefEventManager);
  v.Field("chefAnim", chefAnim);
  v.Field("sleepParticle", sleepParticle);
  v.Field("panFireParticle", panFireParticle);
  v.Field("collectionFish", collectionFish);
  v.Field("foodItems", foodItems);
  v.Field("plateThrowPoint", plateThrowPoint);
  v.Field("plateSpawnPoint", plateSpawnPoint);
  v.Field("cuttingTable", cuttingTable);
  v.Field("fishProvider", fishProvider);
  v.Field("throwPointDistance", throwPointDistance);
  v.Field("cookDuration", cookDuration);
}

void Chef::Start() {
  // Returns before any subscription or routine is made, so the delivery and cooking code can use
  // stackPivot and fishProvider without testing them.
  if (!stackPivot || !fishProvider || !collectionFish || FishName().empty()) {
    Log(name() + ": Chef needs its stackPivot, fishProvider and collectionFish; it cooks nothing");
    return;
  }
  if (!rail || !chefAnim || !chefEventManager)
    Log(name() + ": Chef has no rail, chefAnim or chefEventManager; it serves nothing");
  if (trigger) trigger->OnEnterTriggerEvent.Add(this, &Chef::OnEnterTriggerEvent);
  if (ChefEventsManager* events = chefEventManager.Get()) {
    events->FoodReadyEvent.Add(this, &Chef::OnFoodReady);
    events->ServeFoodEvent.Add(this, &Chef::OnServeFood);
    events->ServingDoneEvent.Add(this, &Chef::OnServingDone);
    events->OnPickPanEvent.Add(this, &Chef::OnPickPan);
  }
  StartRoutine(ChefUpdate());
  Load();
}

void Chef::OnDestroy() {
  if (trigger) trigger->OnEnterTriggerEvent.Remove(this, &Chef::OnEnterTriggerEvent);
  if (ChefEventsManager* events = chefEventManager.Get()) {
    events->FoodReadyEvent.Remove(this, &Chef::OnFoodReady);
    events->ServeFoodEvent.Remove(this, &Chef::OnServeFood);
    events->ServingDoneEvent.Remove(this, &Chef::OnServingDone);
    events->OnPickPanEvent.Remove(this, &Chef::OnPickPan);
  }
}

const std::string& Chef::FishName() const {
  // The first call fixes the name, even an empty one; PrefsKey builds on it and is cached the same
  // way.
  if (!fishName_)
    fishName_ = collectionFish && fishProvider ? fishProvider->Describe(*collectionFish).name
                                               : std::string();
  return *fishName_;
}

const std::string& Chef::PrefsKey() const {
  if (!prefsKey_) prefsKey_ = StoreKeys::ChefStation(FishName());
  return *prefsKey_;
}

int Chef::_FishCount() const { return Prefs::GetInt(PrefsKey(), 0); }

void Chef::_SetFishCount(int count) { Prefs::SetInt(PrefsKey(), std::max(count, 0)); }

const std::string& Chef::GetFoodSrpite() const {
  if (foodItems.empty() || !foodItems.front() || !fishProvider) return kNone;
  return fishProvider->Describe(*foodItems.front()).icon;
}

const Template* Chef::GetFood() const {
  return foodItems.empty() ? nullptr : EnumerableExtension::PickRandom(foodItems);
}

void Chef::Load() {
  // Neither tests the capacity nor changes the store: a stored 5 with room for 3 still lays 5. The
  // first fish that cannot be made ends the loop.
  for (int stored = _FishCount(); stored > 0; --stored)
    if (!LayFish(stackPivot->transform().Position())) return;
}

StackData* Chef::LayFish(vec3 position) {
  // Leaves the stored count alone: Load lays fish that are already counted, while CollectItemAsync
  // counts each new one itself.
  StackData* item = StationItems::CaughtFish(*fishProvider, FishName(), position, name());
  if (item)
    stackPivot->AddItem(*item, StackPivot::RandomPileYaw(), StationItems::kPileFlight,
                        StationItems::kPileArc);
  return item;
}

void Chef::OnEnterTriggerEvent(Collider& other) {
  int remainedSpace = 0;
  // The isCollecting test keeps a player who leaves and comes back from starting a second delivery
  // beside the first.
  if (stackPivot->HasSpace(remainedSpace) && other.gameObject().CompareTag(Tags::Player) &&
      !isCollecting)
    StartRoutine(CollectItemAsync(&other, remainedSpace));
}

Routine Chef::CollectItemAsync(Ref<Collider> other, int count) {
  isCollecting = true;
  Ref<Inventory> backpack = other ? ColliderExtensions::GetInventory(*other) : nullptr;
  int held = 0;
  // The flag must be cleared on this early way out too, or later deliveries and new cooking cycles
  // would stay blocked.
  if (!backpack || !backpack->HasItem(FishName(), held)) {
    isCollecting = false;
    co_return;
  }
  // The lesser of fish held and room measured on entry: 7 held with room for 4 gives 4.
  const int n = static_cast<int>(std::min(static_cast<float>(held), static_cast<float>(count)));
  Debug("mathf " + std::to_string(n) + " itemCount  " + std::to_string(held) + " count " +
      std::to_string(count));
  // Keeps the last known position, so the remaining fish still have a starting point if the
  // collider goes away between two of them.
  vec3 from = other->transform().Position();
  for (int i = 0; i < n; ++i) {
    // Another station of this fish may have emptied the backpack meanwhile: a fish is laid
    // only for one taken out of it.
    int left = 0;
    if (!backpack || !backpack->HasItem(FishName(), left)) break;
    if (other) from = other->transform().Position();
    // Laid before it is taken, so the backpack keeps a fish that could not be made. No wait
    // separates laying, removing and counting, which keeps the three in step.
    if (!LayFish(from)) break;
    PlaySoundAt(GameSound::FishToChef, transform().Position());
    if (i == 0) Vibrate(Buzz::Delivery);  // once a visit, as the first fish goes
    backpack->Remove(FishName(), 1);
    _SetFishCount(_FishCount() + 1);
    co_await Seconds(kDeliveryInterval);
  }
  isCollecting = false;
}

Routine Chef::ChefUpdate() {
  for (;;) {
    if (stackPivot->HasAnyItem() && !isCooking && !isCollecting) {
      isCooking = true;
      isSleep = false;
      if (sleepParticle) sleepParticle->Stop();
      // Holds this loop until the cycle has ended, so a second one cannot overlap it.
      co_await CookFishAsync();
    } else if (!stackPivot->HasAnyItem() && !isSleep) {
      // Reached only as the pile is first found empty; isSleep keeps the effect from being
      // restarted each frame.
      if (sleepParticle) sleepParticle->Play();
      isSleep = true;
    }
    co_await NextFrame();
  }
}

Routine Chef::CookFishAsync() {
  const float duration = cookDuration;
  // Taking the top fish leaves nothing above it that would have to slide down.
  Ref<StackData> fish = stackPivot->GetStackItem(stackPivot->ItemCount() - 1);
  co_await DropFishOnTheTable(fish);
  if (chefAnim) chefAnim->SetTrigger("ReadyToCook");
  PlaySoundAt(GameSound::Chop, transform().Position());
  // A tween with an empty step serves as the cooking time.
  co_await Tween(
      duration, [](float) {}, kBeforeDrawing);
  // A station without a rail waits here for good with isCooking set, and so does not reach the
  // call on rail below.
  co_await Until([this] { return rail && rail->HasEmptyPlate(); });
  rail->GetClosestEmptyPlate(transform().Position(), plate);
  // A missing plate or throw point ends the wait instead of blocking it. With a throwPointDistance
  // of 1, a plate 0.9 away passes and one exactly 1 away does not.
  co_await Until([this] {
    return !plate || !plateThrowPoint ||
           glm::distance(plate->transform().Position(), plateThrowPoint->transform().Position()) <
               throwPointDistance;
  });
  if (fish) world().Destroy(fish->gameObject());
  if (chefAnim) chefAnim->SetTrigger("LunchPlate");
  // The animation sets the length of this wait: the clip's last step reaches OnServingDone, which
  // clears the flag.
  co_await Until([this] { return !isCooking; });
  if (chefAnim) chefAnim->SetTrigger("AfterServing");
}

Routine Chef::DropFishOnTheTable(Ref<StackData> fish) {
  if (!fish || !cuttingTable) co_return;
  const vec3 start = fish->transform().Position();
  const quat startRotation = fish->transform().Rotation();
  const vec3 end = cuttingTable->transform().Position();
  const quat endRotation = cuttingTable->transform().Rotation();
  // The path rises half as high as its control point, so 3 lifts its middle by 1.5.
  const vec3 control = (start + end) * 0.5f + kUp * kThrowArc;
  co_await Tween(
      kThrowTime,
      [&](float t) {
        if (fish)
          fish->transform().SetPositionAndRotation(QuadraticBezier(start, control, end, t),
                                                   Nlerp(startRotation, endRotation, t));
      },
      kBeforeDrawing);
}

void Chef::OnPickPan() {
  if (panFireParticle) panFireParticle->Play();
  PlaySoundAt(GameSound::Sizzle, transform().Position());
}

void Chef::OnFoodReady() {
  const Template* dish = GetFood();
  if (!dish || !plateSpawnPoint) {
    Log(name() + ": Chef has no dish to make or no plateSpawnPoint");
    return;
  }
  food = StationItems::Dish(*dish, plateSpawnPoint->transform());
}

void Chef::OnServeFood() {
  if (!food || !plate || !rail) {
    Log(name() + ": Chef has no dish or plate to serve");
    return;
  }
  PlaySoundAt(GameSound::DishLaunch, transform().Position());
  // The dish goes onto the plate before the rail receives that plate as filled. The count drops
  // only past the test above, so a launch without dish or plate leaves it unchanged.
  plate->AddItem(*food);
  rail->AddFilledPlate(*plate);
  _SetFishCount(_FishCount() - 1);
}

// Tests nothing, so a launch in which OnServeFood gave up ends the cycle as well.
void Chef::OnServingDone() { isCooking = false; }
