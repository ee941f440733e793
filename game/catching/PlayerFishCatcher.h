// The player's catcher: fish that enter its catch range are chased and caught, at most
// catchLimit (+ the flamingo's extra limit) at a time, while the backpack has space and the
// player may move. A caught fish is counted into the backpack at once, then flies along an arc
// into the backpack model, which bounces.
//
// Every running catch holds a place in the backpack: a catch starts only while the fish
// already in it and those being caught leave a place free, and when the backpack's room
// shrinks under the running catches (the ride ends, a crate is emptied into it) the newest
// ones are called off, so catching never fills it past its capacity.
#pragma once

#include <memory>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"
#include "game/catching/Catcher.h"
#include "game/catching/FlamingoExtraCatchLimit.h"
#include "game/core/SimpleTrigger.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerData.h"

class PlayerFishCatcher : public Catcher {
 public:
  // Raised after a fish entered the range.
  engine::Event<> CatchableEnterEvent;
  // Raised when a caught fish lands in the backpack, the end of its flight, with its name.
  engine::Event<const std::string&> FishArrivedEvent;

  // Editor-set.
  engine::Ref<SimpleTrigger> catchArea;
  engine::Ref<Inventory> playerInventory;
  engine::Ref<engine::GameObject> playerBackpack;  // where a caught fish flies to
  engine::Ref<engine::AnimationPlayer> backpackAnimation;
  engine::Curve catchSpeedCurve = engine::Curve::EaseInOut(0, 0, 1, 1);   // flight progress
  engine::Curve scaleChangeCurve = engine::Curve::Linear(0, 1, 1, 0.4f);  // fish scale factor
  std::shared_ptr<const engine::AudioClip> catchFishAudioClip;
  FlamingoExtraCatchLimit* flamingoExtraCatchLimit = nullptr;
  int catchLimit = 1;  // fish caught at the same time
  engine::Ref<PlayerData> playerData;

  void Fields(engine::FieldVisitor& v);

  engine::Transform& Transform() const override { return transform(); }
  float CatchingPowerCoef() const override { return 1; }

  // The caught fish's flight into the backpack; destroys the fish at its end.
  engine::Routine CatchFisAsync(engine::Ref<engine::GameObject> fish, std::string itemName);

 protected:
  bool CanCatch() const override;
  void Start() override;

 private:
  void OnAreaEnter(engine::Collider& other);
  void OnAreaExit(engine::Collider& other);
  void OnFishCaught(ICatchable& catchable);
  // Calls off the newest running catches until those left fit into the backpack's room.
  void KeepCatchesWithinRoom();
  void OnBackpackCountChanged(const std::string&, int) { KeepCatchesWithinRoom(); }
};
