#include "game/player/PlayerMovementState.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/TimeManager.h"
#include "game/player/PlayerMovementManager.h"

using namespace engine;

namespace {
// Starts the ray above the object's origin, so that ground level with the origin still lies in its
// path.
constexpr float kRayLift = 0.2f;
constexpr float kRayLength = 10;
}  // namespace

void PlayerMovementState::OnInit() {
  stateManager = GetComponent<PlayerMovementManager>();
  if (!stateManager) {
    Log(gameObject().name() + ": a movement state needs a PlayerMovementManager on its object");
    return;
  }
  // These are copied once, so later changes to the manager's fields do not reach the state.
  anim = stateManager->anim;
  graphics = stateManager->playerGrapic;
  rotationSpeed = stateManager->rotationSpeed;
}

// Without a manager the drag reads as zero and there is no controller, so OnUpdate neither turns
// nor moves anything.
float PlayerMovementState::dragValue() const {
  return stateManager ? stateManager->dragValue : 0.f;
}

vec3 PlayerMovementState::dragDir() const { return stateManager ? stateManager->dragDir : vec3(0); }

CharacterController* PlayerMovementState::characterController() const {
  return stateManager ? stateManager->characterController.Get() : nullptr;
}

void PlayerMovementState::OnUpdate() {
  const float dt = TimeManager::smoothDeltaTime();
  // A zero direction (no drag yet) has nowhere to turn to: the model keeps its facing.
  if (GameObject* model = graphics.Get(); model && dragDir() != vec3(0)) {
    Transform& t = model->transform();
    // The step limit is converted from radians to degrees: at 10 rad/s, a 0.02 s frame turns the
    // model by at most about 11.5 degrees.
    t.SetRotation(
        RotateTowards(t.Rotation(), LookRotation(dragDir()), glm::degrees(dt * rotationSpeed)));
  }
  CharacterController* controller = characterController();
  if (!controller) return;
  // Airborne frames build up -20, -40, -60 with the default gravity; at 0.02 s a frame the second
  // one drops 0.8 units.
  verticalVel = controller->isGrounded() ? 0 : verticalVel - gravity;
  controller->Move((kUp * verticalVel + dragDir() * dragValue() * totalmoveSpeed()) * dt);
}

Collider* PlayerMovementState::GroundTest() {
  Physics* physics = world().Get<Physics>();
  if (!physics || !stateManager) return nullptr;
  RaycastHit& hit = stateManager->hit;
  vec3 origin = transform().Position() + kUp * kRayLift;
  if (!physics->Raycast(origin, -kUp, kRayLength, stateManager->layers, hit)) return nullptr;
  return hit.collider.Get();
}

bool PlayerMovementState::Stepped(float stride) {
  const engine::vec3 place = transform().Position();
  const engine::vec3 moved = place - lastPlace_.value_or(place);
  lastPlace_ = place;
  // A jump (the first frame after a scene start, a ride's end) is no stride: a walk at the
  // slowest frame rate covers far less than kJump in a frame.
  const float distance = std::hypot(moved.x, moved.z);
  sinceStep_ += distance > kJump ? 0.f : distance;
  if (sinceStep_ < stride) return false;
  sinceStep_ -= stride;
  return true;
}
