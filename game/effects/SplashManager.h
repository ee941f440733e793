// Splashes of drops on random arcs between two points. Drops are kept: a finished one is
// deactivated and stacked, and the next splash takes it again, so splashing allocates nothing
// once the stack holds enough drops.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class SplashSolo;

class SplashManager : public engine::Component {
 public:
  // Editor-set.
  const engine::Template* splashSolo = nullptr;  // a drop: its root carries a SplashSolo
  // Editing aids that mark where a test splash starts and ends; hidden in play.
  engine::Ref<engine::GameObject> dummyStart, dummyEnd;

  void Fields(engine::FieldVisitor& v);

  // One drop from `point_start` to `point_end`; none without a drop template.
  SplashSolo* CreatSplash(engine::GameObject& point_start, engine::GameObject& point_end);
  void Stack_Push(engine::GameObject& targetObject);
  size_t IdleCount() const { return splash_stack.size(); }

 protected:
  void Start() override;

 private:
  SplashSolo* TakeSplash();

  std::vector<engine::Ref<SplashSolo>> splash_stack;
};
