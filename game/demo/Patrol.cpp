/*
 * Steps towards the current end point each frame and swaps ends on arrival, leaving the movement
 * itself to the character controller.
 */
#include "game/demo/Patrol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

using namespace engine;

void Patrol::Fields(FieldVisitor& v) {
  v.Field("from", from);
  v.Field("to", to);
  v.Field("speed", speed);
}

void Patrol::Update() {
  vec3 target = outbound_ ? to : from;
  vec3 offset = target - transform().Position();
  // Height is ignored, or a target above or below the walker might never count as reached.
  offset.y = 0;
  float step = speed * Time::deltaTime();
  // The turn takes effect next frame; this one still covers the rest. At speed 2 and a 0.02 s
  // frame the step is 0.04: with 0.03 left, it moves 0.03 and turns.
  if (glm::length(offset) <= step) outbound_ = !outbound_;
  // Normalizing a zero offset would give NaN, so a walker already on the target gets no move.
  vec3 move = glm::length(offset) > 1e-6f
                  ? glm::normalize(offset) * glm::min(step, glm::length(offset))
                  : vec3(0);
  if (auto* walker = GetComponent<CharacterController>()) walker->Move(move);
}
