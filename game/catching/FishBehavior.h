// Swims a fish about its pond: it wanders between random points of the walk area and flees from
// its chaser to points over the area's water, turning level at a limited rate and changing speed
// smoothly, so it swims in arcs; at the area's edge it swims along it, so it never leaves the
// area. It stops for good once caught.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "game/catching/Catchable.h"

class FishBehavior : public engine::Component {
 public:
  // First what every frame reads, so that it reads a fish from as few cache lines as it can:
  // the run-time state, the turn and speed tuning, and the pond.
  float targetSpeed = 0;  // the actual, smoothed speed
  float speed = 0;        // the wanted speed
  engine::vec3 targetPosition{0};
  bool GettingChase = false;
  bool isCatched = false;
  bool isScapedBefore = false;
  float rotationSpeed = 3;    // editor-set: radians per second toward the target
  float speedChangeCoef = 2;  // editor-set: per second, how fast the speed follows the wanted one
  // The pond: its position is the centre, its local scale x and z the size. Set by the spawner.
  engine::Ref<engine::GameObject> walkArea;

  // Editor-set tuning.
  float swimSpeed = 1;        // wandering
  float runSpeed = 3;         // fleeing, on the first chase
  float slowRunSpeed = 2;     // fleeing, once the fish has escaped a chase
  float swimHight = 0;        // height of wander points above the walk area
  float pointDistance = 3;    // how far ahead a flee point lies
  engine::Ref<Catchable> catchable;
  engine::Ref<engine::Collider> collider;  // switched off when caught
  engine::Ref<engine::Outline> fishOutline;
  engine::Ref<engine::AnimationPlayer> anim;
  engine::Ref<engine::ParticleSystem> waterSplash;
  engine::Ref<engine::GameObject> graphic;
  engine::LayerMask layers = 0;  // what the path and water ray tests hit

  engine::RaycastHit hit;  // of the last ray test

  void Fields(engine::FieldVisitor& v);

  // Picks the next target: a flee point while chased, else a wander point.
  void ChangeTargetPosition();
  // Whether the point lies over the walk area (its x and z); true without an area.
  bool OverWalkArea(engine::vec3 point) const;
  // Animates the outline width to targetValue over 0.2 s.
  engine::Routine ChangeOutLineValue(float targetValue);

  void Update() override;

 protected:
  void Start() override;

 private:
  // The walk area's centre and half size (x and z of its local scale); false without one.
  bool WalkAreaBounds(engine::vec3& centre, engine::vec3& half) const;
  // `forward` bent along the walk area's edge where a step of `stepLength` would take the fish
  // further out, so that a fish swims along the edge until its turn brings it back in.
  engine::vec3 AlongWalkAreaEdge(engine::vec3 position, engine::vec3 forward,
                                 float stepLength) const;
  engine::vec3 GetWalkPosition();
  engine::vec3 GetRunPoint(engine::vec3 awayDirection);
  bool Raycast(engine::vec3 origin, engine::vec3 direction, float distance);

  void OnChaseStart();
  void OnChaseEnd();
  void OnCatchStarted(Catchable&);
  void OnCatchCanceled(Catchable&);
  void OnCaught(Catchable&);
};
