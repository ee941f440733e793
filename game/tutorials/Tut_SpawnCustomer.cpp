#include "game/tutorials/Tut_SpawnCustomer.h"

#include <algorithm>

using namespace engine;

void Tut_SpawnCustomer::Fields(FieldVisitor& v) {
  TillStep::Fields(v);
  v.Field("customerSpawner", customerSpawner);
  v.Field("chefAnim", chefAnim);
  v.Field("railAnim", railAnim);
  v.Field("chef", chef);
  v.Field("cookDuration", cookDuration);
  v.Field("spawnCount", spawnCount);
}

void Tut_SpawnCustomer::SetSpeeds(float work, float rotation) {
  if (chefAnim) chefAnim->SetFloat("WorkSpeed", work);
  if (railAnim) railAnim->SetFloat("RotationSpeed", rotation);
}

// Spawns the group into the chairs that are free now (a customer without a chair would stand
// waiting for one); every customer but the last eats two portions, the last one.
int Tut_SpawnCustomer::Stage() {
  RailManager* rail = customerSpawner->railManager.Get();
  const int freeChairs =
      rail
          ? static_cast<int>(std::count_if(rail->chairs.begin(), rail->chairs.end(),
                                           [](const Ref<RailChiar>& c) { return c && !c->isFull; }))
          : 0;
  const int count = std::min(spawnCount, freeChairs);
  for (int i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    customerSpawner->SpawnCustomer(2.0f, last ? 1 : 2, last ? 0 : 100);
  }
  return count;
}

Routine Tut_SpawnCustomer::TutorialProcess() {
  if (!customerSpawner) co_return;
  customerSpawner->Pause();
  // The till stays closed until the group has queued: open, it let a player standing there
  // pay for the group one by one, and the queue it waits for never formed.
  CloseTill();
  staged_ = 0;
  const float chefCookDuration = chef ? chef->cookDuration : 0;
  const bool staging = chef && chef->FoodCount() > 0;
  if (staging) {
    chef->cookDuration = cookDuration;
    SetSpeeds(3, 2);
    staged_ = Stage();
  }
  // Short of a full group, the spawner's own customers make up the queue.
  if (staged_ < spawnCount) customerSpawner->Resuame();
  co_await Seconds(kStartDelay);
  while (Queued() < spawnCount) co_await EndOfFrame();

  if (staging) {
    SetSpeeds(1, 1);
    if (chef) chef->cookDuration = chefCookDuration;
  }
  co_await CheckOutAtTill();
  if (customerSpawner) customerSpawner->Resuame();
}
