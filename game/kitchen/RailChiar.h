// A seat at a serving rail: taken (`isFull`) from the moment the rail hands it to a customer
// until the customer leaves it; `sitPoint` is where the customer sits, `eatPoint` where its
// dish stands while it eats.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class RailChiar : public engine::Component {
 public:
  bool isFull = false;
  engine::Ref<engine::GameObject> sitPoint;  // editor-set
  engine::Ref<engine::GameObject> eatPoint;  // editor-set

  void Fields(engine::FieldVisitor& v) {
    v.Field("sitPoint", sitPoint);
    v.Field("eatPoint", eatPoint);
  }
};
