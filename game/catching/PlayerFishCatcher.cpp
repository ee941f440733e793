/*
 * Passes tagged fish that enter or leave the trigger to the chase handling, and answers through
 * CanCatch whether another catch may start. When a catch completes, the fish is added to the
 * inventory at once and a routine then flies its model to the backpack. The count does not depend
 * on that flight, which ends by announcing the arrival and destroying the fish.
 */
#include "game/catching/PlayerFishCatcher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/catching/Catchable.h"
#include "game/core/AudioPlayer.h"
#include "game/core/GameSounds.h"
#include "game/core/Tags.h"
#include "game/core/Tween.h"
#include "game/core/Vibration.h"
#include "game/inventory/IInventoryItem.h"

using namespace engine;

namespace {

constexpr float kFlightTime = 0.4f;
// Height of the curve's control point, not of the flight: a quadratic curve reaches half of it,
// 4.25 above the midpoint between fish and backpack.
constexpr float kArcHeight = 8.5f;

}  // namespace

void PlayerFishCatcher::Fields(FieldVisitor& v) {
  v.Field("catchArea", catchArea);
  v.Field("playerInventory", playerInventory);
  v.Field("playerBackpack", playerBackpack);
  v.Field("backpackAnimation", backpackAnimation);
  v.Field("catchSpeedCurve", catchSpeedCurve);
  v.Field("scaleChangeCurve", scaleChangeCurve);
  v.Field("catchFishAudioClip", catchFishAudioClip);
  v.Field("flamingoExtraCatchLimit", flamingoExtraCatchLimit);
  v.Field("catchLimit", catchLimit);
  v.Field("playerData", playerData);
}

void PlayerFishCatcher::Start() {
  if (!catchArea) {
    Log(gameObject().name() + ": PlayerFishCatcher has no catchArea; the player catches nothing");
  } else {
    catchArea->OnEnterTriggerEvent.Add(this, &PlayerFishCatcher::OnAreaEnter);
    catchArea->OnExitTriggerEvent.Add(this, &PlayerFishCatcher::OnAreaExit);
  }
  if (!playerInventory)
    Log(gameObject().name() +
        ": PlayerFishCatcher has no playerInventory; the player catches nothing");
  if (!playerData)
    Log(gameObject().name() + ": PlayerFishCatcher has no playerData; the player catches nothing");
  CatchingCompletedEvent.Add(this, &PlayerFishCatcher::OnFishCaught);
}

bool PlayerFishCatcher::CanCatch() const {
  const Inventory* backpack = playerInventory.Get();
  const PlayerData* player = playerData.Get();
  // Without the asset the extra is 0. With catchLimit 1 and ExtraLimit 2, a new catch needs fewer
  // than 3 running ones.
  const int extra = flamingoExtraCatchLimit ? flamingoExtraCatchLimit->ExtraLimit : 0;
  return backpack && player && backpack->HasSpace() &&
         static_cast<int>(catchingCatchables.size()) < catchLimit + extra && player->CanMove();
}

void PlayerFishCatcher::OnAreaEnter(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Catachable)) return;
  Catchable* fish = other.GetComponent<Catchable>();
  if (!fish) return;  // a mis-tagged collider: nothing to catch
  CatchableEnter(*fish);
  CatchableEnterEvent.Raise();
}

void PlayerFishCatcher::OnAreaExit(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Catachable)) return;
  if (Catchable* fish = other.GetComponent<Catchable>()) CatchableExit(*fish);
}

void PlayerFishCatcher::OnFishCaught(ICatchable& catchable) {
  // A catchable that is no inventory item still flies to the backpack, but it is not counted and
  // arrives with an empty name.
  auto* item = dynamic_cast<IInventoryItem*>(&catchable);
  if (item && playerInventory) playerInventory->Add(item->ItemName(), 1);
  if (auto* fish = dynamic_cast<Component*>(&catchable))
    StartRoutine(CatchFisAsync(&fish->gameObject(), item ? item->ItemName() : std::string()));
}

// Both parameters are taken by value because the routine outlives the call that starts it.
Routine PlayerFishCatcher::CatchFisAsync(Ref<GameObject> fish, std::string itemName) {
  if (!fish) co_return;
  const vec3 start = fish->transform().Position();
  const vec3 startScale = fish->transform().LocalScale();
  const vec3 targetScale(1);
  vec3 backpack = playerBackpack ? playerBackpack->transform().Position() : transform().Position();
  AudioPlayer::Play(catchFishAudioClip);
  Vibrate(Buzz::Catch);
  co_await Tween(kFlightTime, [&](float t) {
    // Read at every step so that the arc ends at the backpack even while the player walks. Without
    // a backpack model the target stays where the catcher was at the start.
    if (playerBackpack) backpack = playerBackpack->transform().Position();
    if (!fish) return;
    const vec3 control = (start + backpack) * 0.5f + kUp * kArcHeight;
    const float c = std::clamp(catchSpeedCurve.Evaluate(t), 0.f, 1.f);
    engine::Transform& flying = fish->transform();
    flying.SetPosition(QuadraticBezier(start, control, backpack, c));
    // The same c moves the fish and blends its scale: with the default curves it goes from
    // startScale at c = 0 to 0.4 at c = 1, whatever the starting size.
    flying.SetLocalScale(startScale +
                         (targetScale * scaleChangeCurve.Evaluate(t) - startScale) * c);
  });
  // A fish destroyed in flight gives no bounce, sound or arrival event, though its item stays
  // counted.
  if (!fish) co_return;
  if (AnimationPlayer* bounce = backpackAnimation.Get()) bounce->Play("BackPackBounce");
  PlaySound(GameSound::FishToBackpack);
  FishArrivedEvent.Raise(itemName);
  Destroy(*fish);
}
