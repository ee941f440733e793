/*
 * Keeps a stack of focus targets and eases the rig toward the top one in LateUpdate. Each FocusSet
 * starts a timed routine that later trims the stack.
 */
#include "game/player/CameraManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/TimeManager.h"

using namespace engine;

void CameraManager::Fields(FieldVisitor& v) {
  v.Field("cam", cam);
  v.Field("chaseLerpSpeed", chaseLerpSpeed);
}

void CameraManager::Awake() {
  if (!instance) instance = this;
}

void CameraManager::OnDestroy() {
  // Only the registered rig clears the pointer; destroying another one leaves it valid.
  if (instance == this) instance = nullptr;
}

void CameraManager::FocusSet(Transform& targetTransform, float duration) {
  targetList.emplace_back(&targetTransform.gameObject());
  StartRoutine(RemoveAfter(duration));
}

Routine CameraManager::RemoveAfter(float duration) {
  co_await Seconds(duration);
  FocusTargetRemove();
}

void CameraManager::FocusTargetRemove() {
  // Integer division spares the bottom entry: size 1 removes 0, size 2 removes 1, size 5 removes
  // 2.
  targetList.erase(targetList.end() - static_cast<std::ptrdiff_t>(targetList.size() / 2),
                   targetList.end());
}

GameObject* CameraManager::FocusTarget() const {
  return targetList.empty() ? nullptr : targetList.back().Get();
}

void CameraManager::LateUpdate() {
  GameObject* target = FocusTarget();
  if (!target) return;
  Transform& rig = transform();
  // At speed 5, a 0.02 s frame closes 0.1 of the gap; the clamp stops a long frame from
  // overshooting the target.
  float t = std::clamp(chaseLerpSpeed * TimeManager::smoothDeltaTime(), 0.f, 1.f);
  rig.SetPosition(glm::mix(rig.Position(), target->transform().Position(), t));
}
