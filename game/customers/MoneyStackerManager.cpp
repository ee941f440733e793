/*
 * Connects the collect zone's trigger to the pile and passes dropped bills on to it. Start reports
 * a missing pile or trigger once; after that, calls without a pile do nothing.
 */
#include "game/customers/MoneyStackerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Tags.h"

using namespace engine;

void MoneyStackerManager::Fields(FieldVisitor& v) {
  v.Field("moneyStacker", moneyStacker);
  v.Field("trigger", trigger);
}

void MoneyStackerManager::Start() {
  if (!moneyStacker) Log(name() + ": MoneyStackerManager has no moneyStacker; bills go nowhere");
  if (trigger)
    trigger->OnEnterTriggerEvent.Add(this, &MoneyStackerManager::OnEnter);
  else
    Log(name() + ": MoneyStackerManager has no trigger; the pile cannot be collected");
}

void MoneyStackerManager::OnDestroy() {
  // Matches the Add in Start, so the trigger does not keep calling a destroyed manager.
  if (trigger) trigger->OnEnterTriggerEvent.Remove(this, &MoneyStackerManager::OnEnter);
  if (Instance == this) Instance = nullptr;
}

void MoneyStackerManager::AddMoney(vec3 spawnPosition) {
  if (moneyStacker) moneyStacker->AddMoney(spawnPosition);
}

void MoneyStackerManager::OnEnter(Collider& other) {
  // Other colliders enter the zone as well, so only one tagged as the player starts a collection.
  if (other.gameObject().CompareTag(Tags::Player) && moneyStacker) moneyStacker->Collect();
}
