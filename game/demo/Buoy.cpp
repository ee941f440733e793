/*
 * Advances a phase by the frame step and turns its sine into the local height, from a random start
 * so that buoys do not bob in unison.
 */
#include "game/demo/Buoy.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/demo/Format.h"

using namespace engine;

void Buoy::Fields(FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("height", height);
}

void Buoy::Awake() { phase_ = Random::Range(0.f, 6.28f); }

void Buoy::Update() {
  // Accumulated rather than computed from the clock, so a change of speed does not make the buoy
  // jump.
  phase_ += Time::deltaTime() * speed;
  vec3 p = transform().LocalPosition();
  // Replaces the local y outright: the buoy swings between -height and +height around its parent's
  // level.
  transform().SetLocalPosition({p.x, height * std::sin(phase_), p.z});
}

void Buoy::OnDestroy() {
  vec3 p = transform().Position();
  Log(Format("demo: %s rests at (%.2f, %.2f, %.2f)", name().c_str(), p.x, p.y, p.z));
}
