// The demo harbour's lighthouse: it flashes at a steady interval.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class Lighthouse : public engine::Component {
 public:
  float interval = 1.5f;  // seconds between flashes

  void Fields(engine::FieldVisitor& v);

 protected:
  void Start() override;

 private:
  engine::Routine Flash();
};
