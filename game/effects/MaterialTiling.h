// Scrolls the texture of the line renderer on its object ("_MainTex" offset), so the
// tutorial's arrow seems to flow toward its target.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/LineRenderer.h"

class MaterialTiling : public engine::Component {
 public:
  engine::vec2 Speed{0, 0};  // editor-set: tiles a second

  engine::vec2 Current{0, 0};  // the offset so far, kept within one tile

  void Fields(engine::FieldVisitor& v);
  void Update() override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::LineRenderer> Line;
};
