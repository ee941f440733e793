// The flamingo the player rides. Mounted, it flaps and runs, lets the player catch
// extraCatchLimit more fish at once and gives the backpack four more places, and its walls keep
// the ride on the sea; left alone it bobs at its station. Its own trigger tells the rider when
// it is at a station.
#pragma once

#include <string_view>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Outline.h"
#include "game/core/SimpleTrigger.h"
#include "game/player/IRidable.h"

class FlamingoExtraCatchLimit;
class ScriptableInventory;

class Flamingo_Ridable : public engine::Component, public IRidable {
 public:
  static constexpr int kRideCapacity = 4;  // extra backpack places while riding

  // Editor-set.
  engine::Ref<SimpleTrigger> trigger;        // finds the stations while riding
  engine::Ref<engine::GameObject> sitPoint;  // its forward is the way the ride starts
  engine::Ref<engine::AnimationPlayer> anim;
  FlamingoExtraCatchLimit* flamingoExtraCatchLimit = nullptr;
  ScriptableInventory* playerInventory = nullptr;  // the backpack
  int extraCatchLimit = 2;
  engine::Ref<engine::Outline> outline;   // rims the flamingo once the player sits on it
  engine::Ref<engine::GameObject> walls;  // active only while riding

  void Fields(engine::FieldVisitor& v);

  std::string_view RidableType() const override { return "Flamingo"; }
  engine::Transform* SitPoint() const override;
  engine::Transform* Graphic() const override { return &transform(); }

  // Mounted or left: the clip, the walls, the catch limit and the backpack's extra places,
  // then CapacityChangedEvent so that capacity displays follow.
  void GettingRide(bool gettingRide);

 protected:
  void Start() override { GettingRide(false); }
};
