/*
 * Keeps one master material and gives each renderer its own copy of it. Awake collects the
 * renderers and names the master, OnEnable and OnDisable add and remove the copies, and a sweep
 * changes the master and then pushes it out through Apply. The copies are found by material name
 * alone, so that name must stay unique and unchanged while copies exist.
 */
#include "game/inventory/GlowLine.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/core/Tween.h"

using namespace engine;

namespace {

constexpr vec2 kSweepStart{1, -1};
constexpr vec2 kSweepEnd{-1, 1};
constexpr const char* kScreenBound = "_ScreenBound";
constexpr const char* kGlowTex = "_GlowTex";

}  // namespace

void GlowLine::Fields(FieldVisitor& v) {
  v.Field("IncludeChildren", IncludeChildren);
  v.Field("Duration", Duration);
}

void GlowLine::Awake() {
  std::vector<MeshRenderer*> found;
  if (IncludeChildren)
    gameObject().GetComponentsInChildren(found);
  else if (auto* own = GetComponent<MeshRenderer>())
    found.push_back(own);
  renderers_.assign(found.begin(), found.end());
  if (const Material* loadable = Material::Load("GlowLine")) {
    glowmat_ = *loadable;
    // Each glow line finds its own copy on a renderer that two of them light.
    glowmat_.name.append("#")
        .append(std::to_string(id().index))
        .append(".")
        .append(std::to_string(id().generation));
    hasMaterial_ = true;
  }
  // No renderer holds a copy yet, so this only empties the master's box; copies added later start
  // out dark.
  ResetMaterial();
}

void GlowLine::OnEnable() {
  if (!hasMaterial_) return;
  // The CopyIn test keeps a renderer that already has this glow from receiving it twice.
  for (const Ref<MeshRenderer>& r : renderers_)
    if (r && !CopyIn(*r)) r->materials.push_back(glowmat_);
}

void GlowLine::OnDisable() {
  for (const Ref<MeshRenderer>& r : renderers_) {
    if (!r) continue;
    std::erase_if(r->materials, [&](const Material& m) { return m.name == glowmat_.name; });
  }
}

void GlowLine::Update() {
  if (Input::GetKeyDown(Key::Space)) Glow();
}

void GlowLine::Glow() {
  if (!hasMaterial_) return;
  // A second call restarts the band; two sweeps running at once would both write the one master
  // material.
  StopRoutine(sweep_);
  sweep_ = StartRoutine(Sweep());
}

Routine GlowLine::Sweep() {
  const MeshRenderer* first = renderers_.empty() ? nullptr : renderers_.front().Get();
  // The bounds are taken once per sweep, while their screen box is computed again at each step and
  // so follows a moving camera. Without a renderer the box shrinks to the object's position.
  const Bounds bounds = first ? first->bounds() : Bounds{transform().Position(), vec3(0)};
  co_await Tween(Duration,
                 [&](float k) {
                   glowmat_.SetVector(kScreenBound, ScreenBound(bounds));
                   // Halfway, at k = 0.5, the offset is (1, -1) + (-2, 2) * 0.5 = (0, 0).
                   glowmat_.SetTextureOffset(kGlowTex, kSweepStart + (kSweepEnd - kSweepStart) * k);
                   Apply();
                 },
                 {.wait = TweenWait::EndOfFrame});
  ResetMaterial();
}

void GlowLine::ResetMaterial() {
  glowmat_.SetVector(kScreenBound, vec4(0));
  Apply();
}

void GlowLine::Apply() {
  for (const Ref<MeshRenderer>& r : renderers_)
    if (r)
      if (Material* copy = CopyIn(*r)) *copy = glowmat_;
}

Material* GlowLine::CopyIn(MeshRenderer& renderer) const {
  for (Material& m : renderer.materials)
    if (m.name == glowmat_.name) return &m;
  return nullptr;
}

vec4 GlowLine::ScreenBound(const Bounds& bounds) {
  const Camera* camera = Camera::main();
  if (!camera) return vec4(0);
  constexpr float kLargest = std::numeric_limits<float>::max();
  // Each minimum starts at the largest float and each maximum at the lowest, so the first corner
  // replaces all four.
  vec4 box(kLargest, -kLargest, kLargest, -kLargest);
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` pick the signs: 5 is binary 101 and gives (1, -1, 1).
    const vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    const vec3 seen = camera->WorldToViewportPoint(bounds.center + bounds.extents * sign);
    box = vec4(std::min(box.x, seen.x), std::max(box.y, seen.x), std::min(box.z, seen.y),
               std::max(box.w, seen.y));
  }
  return box;
}
