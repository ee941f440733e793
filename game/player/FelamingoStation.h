// Where the flamingo is boarded and left. Standing in the boarding zone fills the bar over
// waitduration seconds, and a full bar announces the flamingo to the player, who mounts it.
// Leaving early drains the bar at the rate it filled, and coming back goes on from what is
// left. Below requiedLevel the zone only shows and hides the lock sign.
//
// Every collider counts, the zone tests no tag: the station's place keeps what else moves
// (the ridden flamingo, fish) away from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIImage.h"
#include "game/core/SimpleTrigger.h"

class Flamingo_Ridable;
class LevelLock;

class FelamingoStation : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<SimpleTrigger> ridingTrigger;          // the boarding zone
  engine::Ref<engine::GameObject> flemingo;          // not used by the behaviour
  engine::Ref<engine::GameObject> flamingoSitPoint;  // not used by the behaviour
  engine::Ref<engine::UIImage> progressBar;
  engine::Ref<Flamingo_Ridable> flamingo;  // announced on boarding
  engine::Ref<LevelLock> levelLock;
  int requiedLevel = 1;
  float waitduration = 1.5f;  // seconds in the zone before boarding

  float currnetDuration = 0;  // boarding time so far, kept between visits

  void Fields(engine::FieldVisitor& v);

 protected:
  void Start() override;

 private:
  bool IsLocked() const;
  void OnZoneEnter(engine::Collider& other);
  void OnZoneExit(engine::Collider& other);
  void ShowTime(float timer);
  engine::Routine FillAsync();
  engine::Routine DrainAsync();

  engine::RoutineHandle timer_;  // the running fill or drain
};
