// Reacts to the end of a stack item's animations: from its start step on, its two hooks hear
// the same-named events of `stackData`. Both do nothing here.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/inventory/StackData.h"

class StackAnimationListener : public engine::Component {
 public:
  engine::Ref<StackData> stackData;  // editor-set: the item listened to

  void Fields(engine::FieldVisitor& v);

  virtual void OnCollectAnimationEnd() {}
  virtual void OnMoveAnimationEnd() {}

 protected:
  void Start() override;
  void OnDestroy() override;
};
