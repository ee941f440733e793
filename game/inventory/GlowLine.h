// A bright band that sweeps once across its object's meshes on screen, as a landed item shines.
// Each renderer it lights carries a copy of the loadable "GlowLine" material while the component
// is enabled; a sweep moves the copy's "_GlowTex" offset from (1, -1) to (-1, 1) over `Duration`
// seconds and frames it with "_ScreenBound", the box the first renderer covers on screen
// (min x, max x, min y, max y in viewport units). At rest the box is empty and nothing shows.
// The space key sweeps every glow line (a developer shortcut).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class GlowLine : public engine::Component {
 public:
  // Editor-set.
  bool IncludeChildren = false;  // light the active descendants' meshes too
  float Duration = 0.5f;         // seconds of one sweep

  void Fields(engine::FieldVisitor& v);

  void Glow();

  // The glow as it stands; the renderers' copies follow it.
  const engine::Material& Glowmat() const { return glowmat_; }
  // The viewport box of `bounds` seen by the main camera (empty without one).
  static engine::vec4 ScreenBound(const engine::Bounds& bounds);

  void Update() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Sweep();
  void ResetMaterial();
  // Hands the glow's values to each renderer's copy of it.
  void Apply();
  engine::Material* CopyIn(engine::MeshRenderer& renderer) const;

  std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
  engine::Material glowmat_;
  bool hasMaterial_ = false;
  engine::RoutineHandle sweep_;
};
