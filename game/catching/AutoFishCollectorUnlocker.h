// The pay pad of a collector: a pad (StationUnlocker) that takes money only from the collector's
// required level on. Below it, the player stepping on the pad sees a level notice pop up (and
// down again on leaving), and the pad's sign that invites buying stays hidden until the level
// reaches it.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"
#include "game/progression/StationUnlocker.h"

class AutoFishCollectorUnlocker : public StationUnlocker {
 public:
  // Editor-set.
  engine::Ref<engine::UIText> txtLevelNumber;  // shows requiredLevel
  engine::Ref<engine::AnimationPlayer> anim;   // the level notice's clips
  engine::Ref<engine::GameObject> unlcokSign;  // shown once the level allows buying
  int requiredLevel = 1;

  bool isLockActive = false;  // the level notice is up

  void Fields(engine::FieldVisitor& v);

  void OnEnterTrigger(engine::Collider& other) override;
  void OnExitTrigger(engine::Collider& other) override;
  void OnStayTrigger(engine::Collider& other) override;
  void GetUnlocked() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelChanged(int level);
  bool LevelTooLow() const;
  void FollowLevel(bool follow);

  bool followingLevel_ = false;
};
