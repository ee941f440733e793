// What a locked door switches on at its required level: the gate's leaves swing open on their
// hinges and what barred the way (the closed door's collider, its padlock) goes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class GateOpener : public engine::Component {
 public:
  // Editor-set.
  std::vector<engine::Ref<engine::GameObject>> leaves;  // hinges: each turns about its up axis
  std::vector<float> openYaws;  // each leaf's local yaw when open, in degrees
  std::vector<engine::Ref<engine::GameObject>> blockers;  // switched off as the gate opens
  float swingTime = 0.8f;

  void Fields(engine::FieldVisitor& v);

 protected:
  void OnEnable() override;

 private:
  engine::Routine Swing();
};
