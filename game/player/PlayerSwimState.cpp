/*
 * Runs a swim from entry to exit: OnEnter sinks the model, turns on the trail, may start a dive
 * and subscribes to backpack changes, and OnExit undoes the pose, the trail and the subscription.
 * The dive is a routine that drives the position itself, and OnUpdate does nothing until it clears
 * isDiving. Otherwise each update runs the common movement first and tests the ground from the new
 * place, changing to the walking state once the ray hits something not tagged as water.
 */
#include "game/player/PlayerSwimState.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/Tags.h"
#include "game/core/Tween.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerMovementManager.h"
#include "game/player/PlayerWalkState.h"
#include "game/core/GameSounds.h"

using namespace engine;

namespace {
constexpr float kModelMoveTime = 0.25f;
constexpr int kDiveVariants = 4;
constexpr float kStroke = 1.4f;  // metres between swimming strokes
}  // namespace

void PlayerSwimState::Fields(FieldVisitor& v) {
  PlayerMovementState::Fields(v);
  v.Field("walkState", walkState);
  v.Field("normalSwimSpeed", normalSwimSpeed);
  v.Field("maxedSwimSpeed", maxedSwimSpeed);
  v.Field("diveParticle", diveParticle);
  v.Field("waterSplash", waterSplash);
  v.Field("swimTrail", swimTrail);
  v.Field("playerInventory", playerInventory);
}

void PlayerSwimState::OnEnter() {
  swimSpeed = normalSwimSpeed;
  if (anim) anim->SetBool("IsSwiming", true);
  StartRoutine(ChangeGraphicY(kModelDepth));
  if (TrailRenderer* trail = swimTrail.Get()) {
    trail->Clear();  // no ribbon back to where the last swim ended
    trail->emitting = true;
  }
  // The walking state's ground ray of this frame found the water point.
  const bool dive =
      stateManager && transform().Position().y - stateManager->hit.point.y > kDiveHeight;
  PlaySound(dive ? GameSound::Dive : GameSound::Splash);
  if (dive) StartRoutine(Dive());
  if (Inventory* backpack = playerInventory.Get())
    backpack->ItemValueChangedEvent().Add(this, &PlayerSwimState::OnItemValueChanged);
}

// The arguments are ignored and the space is asked for afresh, so one handler serves items going
// in and coming out. With no backpack the normal speed holds.
void PlayerSwimState::OnItemValueChanged(const std::string&, int) {
  const Inventory* backpack = playerInventory.Get();
  swimSpeed = !backpack || backpack->HasSpace() ? normalSwimSpeed : maxedSwimSpeed;
}

void PlayerSwimState::OnUpdate() {
  if (isDiving) return;
  PlayerMovementState::OnUpdate();
  if (Stepped(kStroke)) PlaySound(GameSound::StepWater);
  Collider* ground = GroundTest();
  if (!ground || ground->gameObject().CompareTag(Tags::Water)) return;
  // A collider here means stateManager is set, since GroundTest returns none without it.
  if (PlayerWalkState* walk = walkState.Get()) stateManager->ChangeState(*walk);
}

void PlayerSwimState::OnExit() {
  PlaySound(GameSound::Splash);
  StartRoutine(ChangeGraphicY(0));
  if (Inventory* backpack = playerInventory.Get())
    backpack->ItemValueChangedEvent().Remove(this, &PlayerSwimState::OnItemValueChanged);
  if (anim) anim->SetBool("IsSwiming", false);
  if (TrailRenderer* trail = swimTrail.Get()) trail->emitting = false;
}

Routine PlayerSwimState::ChangeGraphicY(float targetValue) {
  if (!graphics) co_return;
  Ref<GameObject> model = graphics;
  const float start = model->transform().LocalPosition().y;
  // Every step, the first included, comes at a frame's end, so the state change's own frame
  // does not take two.
  co_await EndOfFrame{};
  co_await Tween(kModelMoveTime, [&](float t) {
    // The tween spans several frames, so the model may be gone by a later step.
    if (!model) return;
    Transform& moved = model->transform();
    vec3 p = moved.LocalPosition();
    // Blends from the height read before the first wait: going from 0 to -1.2, t = 0.5 gives -0.6.
    p.y = start + t * (targetValue - start);
    moved.SetLocalPosition(p);
  });
}

Routine PlayerSwimState::Dive() {
  isDiving = true;
  const vec3 start = transform().Position();
  // The model gives the heading because the movement step turns the model, not this object.
  const vec3 forward = graphics ? graphics->transform().Forward() : transform().Forward();
  const vec3 target(start.x + forward.x * kDiveLength, 0, start.z + forward.z * kDiveLength);
  // The control point lies 9.6 (12 / 1.25) above the midpoint. From a height of 3 it is at 11.1,
  // and the curve passes through 6.3 at t = 0.5.
  const vec3 control = (start + target) / 2.f + kUp * (kDiveLength / 1.25f);
  if (ParticleSystem* particle = diveParticle.Get()) particle->Play();
  // The wake belongs on the water: none is drawn through the air.
  if (TrailRenderer* trail = swimTrail.Get()) trail->emitting = false;
  if (anim) {
    anim->SetInteger("DiveIndex", Random::Range(0, kDiveVariants));
    anim->SetTrigger("Dive");
  }
  co_await Tween(
      kDiveDuration,
      [&](float t) { transform().SetPosition(QuadraticBezier(start, control, target, t)); },
      {.step = TweenStep::Smoothed, .wait = TweenWait::NextFrame});
  if (ParticleSystem* splash = waterSplash.Get()) splash->Play();
  if (TrailRenderer* trail = swimTrail.Get()) {
    trail->Clear();
    trail->emitting = true;
  }
  isDiving = false;
}
