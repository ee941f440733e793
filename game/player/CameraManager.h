// The camera rig: it moves toward its focus target every frame, closing a share of the gap per
// second. Targets stack: FocusSet pushes one for a while (a station to show), and the player,
// set first with no time, stays at the bottom.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"

class CameraManager : public engine::Component {
 public:
  // The first rig created; cleared when it is destroyed.
  static inline CameraManager* instance = nullptr;

  engine::Ref<engine::Camera> cam;
  float chaseLerpSpeed = 5;  // share of the gap closed per second

  void Fields(engine::FieldVisitor& v);

  // Follows `targetTransform` from now on; after `duration` seconds FocusTargetRemove runs.
  void FocusSet(engine::Transform& targetTransform, float duration);
  // Pops half the stack (rounded down), never its bottom entry.
  void FocusTargetRemove();
  // The followed target: the top of the stack; none when it is empty or the target is gone.
  engine::GameObject* FocusTarget() const;

  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine RemoveAfter(float duration);

  std::vector<engine::Ref<engine::GameObject>> targetList;
};
