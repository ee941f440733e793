/*
 * Fades a prop while it stands between the camera and the player. Start gathers the renderers and
 * one box around them all; each LateUpdate then tests the line from the camera to the player's
 * chest against that box and moves the shared opacity toward its goal. The box is not measured
 * again, so it fits only a prop that stays where it started.
 */
#include "game/player/SeeThroughProp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/player/CameraManager.h"

using namespace engine;

void SeeThroughProp::Fields(FieldVisitor& v) {
  v.Field("fadedOpacity", fadedOpacity);
  v.Field("fadeSpeed", fadeSpeed);
}

void SeeThroughProp::Start() {
  std::vector<MeshRenderer*> found;
  gameObject().GetComponentsInChildren(found);
  meshes_.assign(found.begin(), found.end());
  if (found.empty()) return;
  vec3 lo = found.front()->bounds().min(), hi = found.front()->bounds().max();
  for (const MeshRenderer* r : found) {
    lo = glm::min(lo, r->bounds().min());
    hi = glm::max(hi, r->bounds().max());
  }
  box_ = Bounds::FromMinMax(lo, hi);
}

namespace {

// The middle of the player's body: what must stay in sight.
constexpr float kChest = 1;

// Whether the segment from `a` to `b` passes through the box (slabs, one axis at a time).
bool SegmentCrossesBox(vec3 a, vec3 b, const Bounds& box) {
  vec3 lo = box.min(), hi = box.max(), d = b - a;
  // The range starts as 0 to 1 so that only the stretch between the two points counts, not the
  // line beyond them.
  float enter = 0, leave = 1;
  for (int i = 0; i < 3; ++i) {
    // Nearly parallel to this pair of faces: dividing would blow up, so the start point alone
    // decides.
    if (std::abs(d[i]) < 1e-6f) {
      if (a[i] < lo[i] || a[i] > hi[i]) return false;
      continue;
    }
    float t0 = (lo[i] - a[i]) / d[i], t1 = (hi[i] - a[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    // If x is inside from 0.4 to 0.6 and y from 0.7 to 0.9, enter is 0.7 and leave 0.6: never
    // inside both at once.
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

bool SeeThroughProp::HidesThePlayer() const {
  const Camera* camera = Camera::main();
  const GameObject* player =
      CameraManager::instance ? CameraManager::instance->FocusTarget() : nullptr;
  if (!camera || !player) return false;
  return SegmentCrossesBox(camera->transform().Position(),
                           player->transform().Position() + kUp * kChest, box_);
}

void SeeThroughProp::LateUpdate() {
  inTheWay_ = !meshes_.empty() && HidesThePlayer();
  const float wanted = inTheWay_ ? fadedOpacity : 1.f;
  // Exact comparison works because the min and max below land on the goal itself, never past it.
  if (opacity_ == wanted) return;
  const float step = fadeSpeed * Time::deltaTime();
  opacity_ =
      opacity_ < wanted ? std::min(opacity_ + step, wanted) : std::max(opacity_ - step, wanted);
  for (const auto& mesh : meshes_)
    if (MeshRenderer* r = mesh.Get()) r->fade = opacity_;
}
