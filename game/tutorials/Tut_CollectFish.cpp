#include "game/tutorials/Tut_CollectFish.h"

using namespace engine;

void Tut_CollectFish::Fields(FieldVisitor& v) {
  TutorialBase::Fields(v);
  v.Field("catchCount", catchCount);
  v.Field("playerInvetory", playerInvetory);
  v.Field("spawner", spawner);
  v.Field("targetFish", targetFish);
  v.Field("fishProvider", fishProvider);
  v.Field("shopDoors", shopDoors);
  v.Field("customerSpawner", customerSpawner);
}

void Tut_CollectFish::OnAddItem(const std::string& itemName) {
  if (itemName == FishNameOf(fishProvider, targetFish)) --catchCount;
}

Routine Tut_CollectFish::TutorialProcess() {
  if (playerInvetory)
    playerInvetory->AddItemToInventoryEvent().Add(this, &Tut_CollectFish::OnAddItem);
  if (customerSpawner) customerSpawner->Pause();
  co_await Seconds(kStartDelay);
  const int passes = catchCount;
  for (int pass = 0; pass < passes; ++pass) {
    Ref<Catchable> fish;
    // An empty pond has no fish to point at: wait for the spawner to bring one, unless the
    // player has caught enough already (the pond may be empty because they caught them all).
    co_await Until([&] {
      return catchCount <= 0 || (fish = spawner ? spawner->GetCatchable() : nullptr) != nullptr;
    });
    PointArrow(fish ? &fish->gameObject() : nullptr);
    ShowArrow();
    for (;;) {
      if (!fish || fish->IsCatched()) break;
      UpdatePLayerTarget(&fish->gameObject(), shopDoors.Get());
      if (catchCount <= 0) break;
      co_await EndOfFrame();
    }
    HideArrow();
    if (pass + 1 < passes) co_await Seconds(kBetweenPasses);
  }
  if (customerSpawner) customerSpawner->Resuame();
}
