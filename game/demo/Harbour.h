// The demo harbour: it counts the launches of the game in the store and, a moment after the
// start, sends a gull to one of its buoys (its children).
#pragma once

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class Harbour : public engine::Component {
 public:
  const engine::Template* gull = nullptr;
  float gullDelay = 1;  // seconds after the start

  void Fields(engine::FieldVisitor& v);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SpawnGull();
};
