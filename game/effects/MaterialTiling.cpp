#include "game/effects/MaterialTiling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void MaterialTiling::Fields(FieldVisitor& v) { v.Field("Speed", Speed); }

// The line's material is held by value, so the line itself is the material scrolled.
void MaterialTiling::Awake() { Line = GetComponent<LineRenderer>(); }

void MaterialTiling::Update() {
  if (!Line || !Line->enabled()) return;
  // A texture repeats every tile, so the offset wraps and never loses precision.
  Current = glm::fract(Current + Speed * Time::deltaTime());
  Line->material.SetTextureOffset("_MainTex", Current);
}
