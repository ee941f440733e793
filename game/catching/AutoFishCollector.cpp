/*
 * Runs two flows that share collectedCount and the crate. CatchLoop waits for one CatchOne after
 * another; each raises the count and starts the clip, and CollectFish later swaps the swimming
 * fish for its caught form on the crate. UnloadToPlayer, started by the player's entry, empties
 * the crate again and lowers the count, which lets a paused CatchLoop go on.
 */
#include "game/catching/AutoFishCollector.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "game/catching/FishBehavior.h"
#include "game/core/Tags.h"
#include "game/core/Tween.h"

using namespace engine;

void AutoFishCollector::Fields(FieldVisitor& v) {
  v.Field("fishProvider", fishProvider);
  v.Field("playerInventory", playerInventory);
  v.Field("catchArea", catchArea);
  v.Field("stackPivot", stackPivot);
  v.Field("spawningFish", spawningFish);
  v.Field("anim", anim);
  v.Field("catchProgressContent", catchProgressContent);
  v.Field("catchProgressBar", catchProgressBar);
  v.Field("catchDuration", catchDuration);
}

void AutoFishCollector::Start() {
  StartRoutine(CatchLoop());
  SpawnFish();
}

vec3 AutoFishCollector::GetCatchPosition() const {
  if (!catchArea) return transform().Position();
  const Transform& area = catchArea->transform();
  const vec3 centre = area.Position();
  const vec3 size = area.LocalScale();
  // The offset reaches half the scale to either side of the centre: a scale x of 6 gives -3 to 3.
  // The area's rotation plays no part.
  const float x = Random::Range(-size.x / 2, size.x / 2);
  const float z = Random::Range(-size.z / 2, size.z / 2);
  return {centre.x + x, centre.y + centre.y, centre.z + z};
}

void AutoFishCollector::SpawnFish() {
  if (spawningFish.empty()) {
    Log(gameObject().name() + ": the collector has no fish to catch");
    return;
  }
  const Template* kind =
      spawningFish[static_cast<size_t>(Random::Range(0, static_cast<int>(spawningFish.size())))];
  if (!kind) return;
  GameObject& copy = Instantiate(*kind, GetCatchPosition(), quat(1, 0, 0, 0));
  aliveFish = copy.GetComponent<Fish>();
  if (aliveFish) aliveFish->isCatchable = false;
  if (FishBehavior* behavior = copy.GetComponent<FishBehavior>()) behavior->walkArea = catchArea;
}

void AutoFishCollector::CollectFish() {
  if (Fish* fish = aliveFish.Get()) {
    const Transform& at = fish->transform();
    // CatchOne counted this fish before the clip began, so a landing that lays nothing takes the
    // count back; otherwise the crate would pass for fuller than it is and catching would pause
    // too early.
    if (!LayCaughtFish(fish->fishName, at.Position(), at.Rotation())) --collectedCount;
    world().Destroy(fish->gameObject());
  } else {
    // The fish was taken away meanwhile: the catch is lost, and catching goes on.
    --collectedCount;
  }
  // Cleared first because SpawnFish can return without assigning aliveFish, when the list is empty
  // or the picked entry is null. The next landing then gives its count back and tries to spawn
  // again.
  aliveFish = nullptr;
  SpawnFish();
}

bool AutoFishCollector::LayCaughtFish(const std::string& kind, vec3 position, quat rotation) {
  const Template* caught = fishProvider ? fishProvider->GetCatchedFish(kind) : nullptr;
  StackPivot* crate = stackPivot.Get();
  if (!caught || !crate) {
    Log(gameObject().name() + ": no caught " + kind + " to put in the crate");
    return false;
  }
  GameObject& copy = Instantiate(*caught, position, rotation);
  const Fish* fish = copy.GetComponent<Fish>();
  StackData* item = fish ? fish->stackData.Get() : nullptr;
  if (!item) {
    Log(gameObject().name() + ": the caught " + kind + " is not a stack item");
    // The copy is already in the world at this point, so giving up has to remove it as well.
    world().Destroy(copy);
    return false;
  }
  crate->AddItem(*item, StackPivot::RandomPileYaw() * Euler(0, 90, 0), kCrateFlight, 1);
  return true;
}

Routine AutoFishCollector::CatchLoop() {
  for (;;) {
    StackPivot* crate = stackPivot.Get();
    // The count includes a fish still on its way to the crate, so no catch too many starts. With a
    // stackCount of 3 and a count of 2, one more catch runs; then 3 < 3 fails and the loop idles
    // until an unload lowers the count or an upgrade raises the limit.
    if (crate && collectedCount < crate->stackCount) {
      int space = 0;
      const bool hasSpace = crate->HasSpace(space);
      char line[48];
      std::snprintf(line, sizeof line, "%s  %d", hasSpace ? "True" : "False", space);
      Trace(line);
      if (catchProgressContent) catchProgressContent->SetActive(true);
      co_await CatchOne();
    } else {
      if (catchProgressContent) catchProgressContent->SetActive(false);
      // This wait is what keeps the endless loop from spinning within a single frame while the
      // crate is full.
      co_await NextFrame();
    }
  }
}

Routine AutoFishCollector::CatchOne() {
  co_await Tween(
      catchDuration,
      [this](float t) {
        char line[24];
        std::snprintf(line, sizeof line, "%g", static_cast<double>(t));
        Trace(line);
        if (UIImage* bar = catchProgressBar.Get()) bar->fillAmount = t;
      },
      kBeforeDrawing);
  ++collectedCount;
  if (anim) anim->Play("CollectNewFish");
}

void AutoFishCollector::OnTriggerEnter(Collider& other) {
  if (other.gameObject().CompareTag(Tags::Player)) StartRoutine(UnloadToPlayer());
}

// The backpack's room is not asked: the whole crate goes in.
Routine AutoFishCollector::UnloadToPlayer() {
  // The number is fixed on entry, so fish landing during the unload do not lengthen it. Each pass
  // takes slot 0 and relies on the destroyed item having left the pile before the next pass.
  const int count = stackPivot ? stackPivot->ItemCount() : 0;
  for (int i = 0; i < count; ++i) {
    StackData* item = stackPivot ? stackPivot->GetStackItem(0) : nullptr;
    if (!item) co_return;
    const Fish* fish = item->GetComponent<Fish>();
    Inventory* backpack = playerInventory ? playerInventory->ConnectedInventory.Get() : nullptr;
    if (fish && backpack) backpack->Add(fish->fishName, 1);
    --collectedCount;
    world().Destroy(item->gameObject());
    co_await Seconds(kUnloadInterval);
  }
}
