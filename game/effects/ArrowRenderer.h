// The tutorial's guiding line: a textured ribbon on the ground from the thing the player is
// asked to reach to the player. The line lives on an object of its own (`arrowRenderer`), which
// this component switches off while it has no target, so a step can aim it before showing it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/LineRenderer.h"

class ArrowRenderer : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<engine::LineRenderer> arrowRenderer;
  // Added to both ends, so the ribbon lies just above the floor instead of in it.
  engine::vec3 lift{0, 0.08f, 0};

  void Fields(engine::FieldVisitor& v);

  void ChangeArrowTarget(engine::GameObject* newTarget) { arrowTarget = newTarget; }
  void ShowArrow();
  void HideArrow();
  engine::GameObject* Target() const { return arrowTarget.Get(); }
  // What the drawn arrow leads to: its target while the line shows, else none.
  engine::GameObject* ShownTarget() const;

  void Update() override;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::GameObject> arrowTarget;
  engine::Ref<engine::GameObject> arrowStart;  // the player
};
