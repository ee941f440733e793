#include "game/catching/FishBehavior.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"
#include "game/core/TimeManager.h"
#include "game/core/Tween.h"

using namespace engine;

namespace {

constexpr float kTargetReach = 2;        // a target this close is reached
constexpr float kWaterProbeHeight = 10;  // flee points are tested by a ray from this high
constexpr float kOutlineTime = 0.2f;
constexpr std::array<float, 3> kFleeTurns{-25, 0, 25};  // degrees

vec3 NormalizedOrZero(vec3 v) {
  float length = glm::length(v);
  return length > 0.00001f ? v / length : vec3(0);
}

// `current` turned toward `target` by at most maxRadians, as a unit direction.
vec3 TurnTowards(vec3 current, vec3 target, float maxRadians) {
  vec3 from = NormalizedOrZero(current), to = NormalizedOrZero(target);
  if (from == vec3(0)) return to;
  float angle = std::acos(std::clamp(glm::dot(from, to), -1.f, 1.f));
  if (angle <= maxRadians) return to;
  vec3 axis = glm::cross(from, to);
  if (glm::dot(axis, axis) < 1e-12f) axis = kUp;  // straight behind: turn about the vertical
  return glm::normalize(glm::angleAxis(maxRadians, glm::normalize(axis)) * from);
}

}  // namespace

void FishBehavior::Fields(FieldVisitor& v) {
  v.Field("rotationSpeed", rotationSpeed);
  v.Field("swimSpeed", swimSpeed);
  v.Field("runSpeed", runSpeed);
  v.Field("slowRunSpeed", slowRunSpeed);
  v.Field("speedChangeCoef", speedChangeCoef);
  v.Field("swimHight", swimHight);
  v.Field("pointDistance", pointDistance);
  v.Field("catchable", catchable);
  v.Field("collider", collider);
  v.Field("fishOutline", fishOutline);
  v.Field("anim", anim);
  v.Field("waterSplash", waterSplash);
  v.Field("graphic", graphic);
  v.Field("layers", layers);
  v.Field("walkArea", walkArea);
}

void FishBehavior::Start() {
  if (Catchable* fish = catchable.Get()) {
    fish->CatchingCompletedEvent.Add(this, &FishBehavior::OnCaught);
    fish->CatchingStartedEvent.Add(this, &FishBehavior::OnCatchStarted);
    fish->CatchingCanceledEvent.Add(this, &FishBehavior::OnCatchCanceled);
    fish->ChasingStartEvent.Add(this, &FishBehavior::OnChaseStart);
    fish->ChasingEndEvent.Add(this, &FishBehavior::OnChaseEnd);
  }
  if (AnimationPlayer* player = anim.Get()) player->Play("Fish@Swim");
  speed = swimSpeed;
  targetPosition = GetWalkPosition();
}

void FishBehavior::Update() {
  if (isCatched) return;
  const float dt = TimeManager::smoothDeltaTime();
  Transform& body = transform();
  const vec3 position = body.Position();
  if (glm::distance(position, targetPosition) <= kTargetReach) ChangeTargetPosition();

  targetSpeed += (speed - targetSpeed) * std::clamp(dt * speedChangeCoef, 0.f, 1.f);
  vec3 forward = body.Forward();
  const vec3 toTarget = targetPosition - position;
  if (glm::dot(toTarget, toTarget) >= 1e-10f)
    forward = TurnTowards(forward, toTarget, dt * rotationSpeed);
  body.SetPositionAndRotation(position + forward * dt * targetSpeed, LookRotation(forward));
}

void FishBehavior::ChangeTargetPosition() {
  ICatcher* chaser = GettingChase && catchable ? catchable->MainChaser() : nullptr;
  if (GettingChase) speed = isScapedBefore ? slowRunSpeed : runSpeed;
  if (!chaser) {
    // Not chased, or every chaser is gone without saying so: wander.
    if (!GettingChase) speed = swimSpeed;
    targetPosition = GetWalkPosition();
    return;
  }
  vec3 away = NormalizedOrZero(transform().Position() - chaser->Transform().Position());
  away.y = 0;
  targetPosition = GetRunPoint(away);
}

vec3 FishBehavior::GetWalkPosition() {
  const vec3 position = transform().Position();
  GameObject* area = walkArea.Get();
  if (!area) return position;
  const vec3 centre = area->transform().Position(), size = area->transform().LocalScale();
  // Braces: x is drawn before z, so a seeded run finds the same points with every compiler.
  const vec3 candidate{centre.x + Random::Range(-0.5f * size.x, 0.5f * size.x),
                       centre.y + swimHight,
                       centre.z + Random::Range(-0.5f * size.z, 0.5f * size.z)};
  const vec3 path = candidate - position;
  const float distance = glm::length(path);
  if (distance > 0 && Raycast(position, path / distance, distance)) return position;
  return candidate;
}

vec3 FishBehavior::GetRunPoint(vec3 awayDirection) {
  const float turn = kFleeTurns[Random::Range(0, static_cast<int>(kFleeTurns.size()))];
  const vec3 direction = NormalizedOrZero(glm::angleAxis(glm::radians(turn), kUp) * awayDirection);
  const vec3 candidate = transform().Position() + direction * pointDistance;
  const vec3 probe = candidate + kUp * kWaterProbeHeight;
  if (Raycast(probe, -kUp, kWaterProbeHeight) && hit.collider &&
      hit.collider->gameObject().CompareTag(Tags::Water))
    return candidate;
  return GetWalkPosition();
}

bool FishBehavior::Raycast(vec3 origin, vec3 direction, float distance) {
  Physics* physics = world().Get<Physics>();
  return physics && physics->Raycast(origin, direction, distance, layers, hit);
}

Routine FishBehavior::ChangeOutLineValue(float targetValue) {
  if (!fishOutline) co_return;
  const float start = fishOutline->outlineWidth;
  // Every step, the first included, comes at a frame's end: a catch cancelled by a trigger exit
  // early in a frame must not get two steps in it.
  co_await EndOfFrame();
  co_await Tween(kOutlineTime,
                 [&](float t) {
                   if (Outline* outline = fishOutline.Get())
                     outline->outlineWidth = start + t * (targetValue - start);
                 },
                 {.step = TweenStep::Smoothed});
}

void FishBehavior::OnChaseStart() {
  GettingChase = true;
  ChangeTargetPosition();
  if (AnimationPlayer* player = anim.Get()) player->Play("Fish@Run");
}

void FishBehavior::OnChaseEnd() {
  GettingChase = false;
  isScapedBefore = true;
  AnimationPlayer* player = anim.Get();
  if (!isCatched && player) player->Play("Fish@Swim");
}

void FishBehavior::OnCatchStarted(Catchable&) { StartRoutine(ChangeOutLineValue(2)); }

void FishBehavior::OnCatchCanceled(Catchable&) {
  if (!isCatched) StartRoutine(ChangeOutLineValue(0));
}

void FishBehavior::OnCaught(Catchable&) {
  if (AnimationPlayer* player = anim.Get()) player->Play("Fish@Death");
  isCatched = true;
  if (Collider* own = collider.Get()) own->SetEnabled(false);
  GettingChase = false;
  if (ParticleSystem* splash = waterSplash.Get()) splash->Play();
}
