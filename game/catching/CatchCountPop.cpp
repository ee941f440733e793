/*
 * Subscribes once, at start, to the player's fish catcher and plays the pop clip for each arrival
 * that passes the name filter. If the player or the catcher is missing at that moment, the count
 * never pops.
 */
#include "game/catching/CatchCountPop.h"

#include "engine/core/GameObject.h"
#include "game/catching/PlayerFishCatcher.h"
#include "game/player/PlayerData.h"

void CatchCountPop::Fields(engine::FieldVisitor& v) {
  v.Field("itemName", itemName);
  v.Field("anim", anim);
}

// The player's catcher is reached through the player's single instance, from the start step.
void CatchCountPop::Start() {
  PlayerData* player = PlayerData::instance;
  if (!player || !player->playerTransform) return;
  if (auto* catcher = player->playerTransform->GetComponentInChildren<PlayerFishCatcher>())
    catcher->FishArrivedEvent.Add(this, &CatchCountPop::OnFishArrived);
}

void CatchCountPop::OnFishArrived(const std::string& fish) {
  // The names must match exactly, letter case included.
  if (!itemName.empty() && fish != itemName) return;
  if (engine::AnimationPlayer* player = anim.Get()) player->Play("CountPop");
}
