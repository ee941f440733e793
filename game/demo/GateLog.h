// A demo gate: a trigger volume that says who walks in and out, and counts the visits.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class GateLog : public engine::Component {
 public:
  int visits = 0;  // entries so far; the dump shows it
  bool occupied = false;

  void Fields(engine::FieldVisitor& v);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
