// A passage that the player's level opens: a wall stands in it until the show level, then a
// door replaces it, and from the required level on the door's opener is switched on. The two
// levels are independent. A player who walks up to the door below the required level sees the
// sign with the level needed; every walk-up rattles the door. A higher level never closes
// anything again.
#pragma once

#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/core/SimpleTrigger.h"
#include "game/progression/LevelLock.h"

class LockedDoor : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<SimpleTrigger> trigger;             // the zone in front of the door
  engine::Ref<engine::AnimationPlayer> doorAnim;  // plays "LockDoor@Locked"
  int requiredLevel = 1;
  int showLevel = 1;
  engine::Ref<LevelLock> levelLock;
  engine::Ref<engine::GameObject> unlocker;  // switched on from the required level on
  std::vector<engine::Ref<engine::GameObject>> DoorContent;
  std::vector<engine::Ref<engine::GameObject>> wallContent;

  void Fields(engine::FieldVisitor& v);

  bool IsUnlocked() const;
  void ShowDoor();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelChanged(int value);
  void OnEnter(engine::Collider& other);
  void OnExit(engine::Collider& other);
};
