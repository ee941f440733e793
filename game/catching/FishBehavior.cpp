#include "game/catching/FishBehavior.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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

vec2 NormalizedOrZero(vec2 v) {
  float length = glm::length(v);
  return length > 0.00001f ? v / length : vec2(0);
}

// `heading` turned toward `wanted` (both level unit directions, x and z) by at most maxRadians;
// from straight behind, to the left.
vec2 TurnHeading(vec2 heading, vec2 wanted, float maxRadians) {
  const float c = std::cos(maxRadians);
  if (glm::dot(heading, wanted) >= c) return wanted;
  const float side = heading.x * wanted.y - heading.y * wanted.x >= 0 ? 1.f : -1.f;
  const float s = side * std::sin(maxRadians);
  return {c * heading.x - s * heading.y, s * heading.x + c * heading.y};
}

// `current` turned toward `target` by at most maxRadians about the vertical, with its slope
// brought as far toward the target's, as a unit direction. The fish stays level so: a target
// behind it is reached by a level U-turn, never by a loop up out of the water (a turn in the
// plane of the two directions loops when the target lies a little above or below).
vec3 TurnTowards(vec3 current, vec3 target, float maxRadians) {
  maxRadians = std::clamp(maxRadians, 0.f, std::numbers::pi_v<float>);
  const vec2 wanted = NormalizedOrZero(vec2(target.x, target.z));
  vec2 heading = NormalizedOrZero(vec2(current.x, current.z));
  if (heading == vec2(0)) heading = wanted == vec2(0) ? vec2(0, 1) : wanted;
  if (wanted != vec2(0)) heading = TurnHeading(heading, wanted, maxRadians);
  const float slope =
      MoveTowards(NormalizedOrZero(current).y, NormalizedOrZero(target).y, maxRadians);
  const float level = std::sqrt(std::max(0.f, 1 - slope * slope));
  return {heading.x * level, slope, heading.y * level};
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
  forward = AlongWalkAreaEdge(position, forward, dt * targetSpeed);
  body.SetPositionAndRotation(position + forward * dt * targetSpeed, LookRotation(forward));
}

vec3 FishBehavior::AlongWalkAreaEdge(vec3 position, vec3 forward, float stepLength) const {
  vec3 centre, half;
  if (!WalkAreaBounds(centre, half)) return forward;
  const vec3 next = position + forward * stepLength;
  vec3 along(forward.x, 0, forward.z);
  bool bent = false;
  for (int axis : {0, 2}) {
    const float offset = next[axis] - centre[axis];
    if (std::abs(offset) > half[axis] && offset * along[axis] > 0) {
      along[axis] = 0;
      bent = true;
    }
  }
  if (!bent) return forward;
  along = NormalizedOrZero(along);
  // Heading out through a corner: straight back in.
  if (along == vec3(0))
    along = NormalizedOrZero(vec3(centre.x - position.x, 0, centre.z - position.z));
  return along * std::sqrt(std::max(0.f, 1 - forward.y * forward.y)) + vec3(0, forward.y, 0);
}

void FishBehavior::ChangeTargetPosition() {
  ICatcher* chaser = GettingChase && catchable ? catchable->MainChaser() : nullptr;
  // The first flight uses runSpeed; once a chase has ended, later ones use slowRunSpeed.
  if (GettingChase) speed = isScapedBefore ? slowRunSpeed : runSpeed;
  if (!chaser) {
    // Not chased, or every chaser is gone without saying so: wander.
    if (!GettingChase) speed = swimSpeed;
    targetPosition = GetWalkPosition();
    return;
  }
  vec3 away = NormalizedOrZero(transform().Position() - chaser->Transform().Position());
  // Flight stays level. Dropping y can shorten the vector, so GetRunPoint normalizes it again.
  away.y = 0;
  targetPosition = GetRunPoint(away);
}

bool FishBehavior::WalkAreaBounds(vec3& centre, vec3& half) const {
  const GameObject* area = walkArea.Get();
  if (!area) return false;
  centre = area->transform().Position();
  half = 0.5f * glm::abs(area->transform().LocalScale());
  return true;
}

bool FishBehavior::OverWalkArea(vec3 point) const {
  vec3 centre, half;
  return !WalkAreaBounds(centre, half) ||
         (std::abs(point.x - centre.x) <= half.x && std::abs(point.z - centre.z) <= half.z);
}

vec3 FishBehavior::GetWalkPosition() {
  const vec3 position = transform().Position();
  vec3 centre, half;
  if (!WalkAreaBounds(centre, half)) return position;
  // Braces: x is drawn before z, so a seeded run finds the same points with every compiler.
  const vec3 candidate{centre.x + Random::Range(-half.x, half.x), centre.y + swimHight,
                       centre.z + Random::Range(-half.z, half.z)};
  const vec3 path = candidate - position;
  const float distance = glm::length(path);
  // A path through an obstacle makes the fish draw again next frame. A fish outside its area
  // heads home untested: every way back meets the pond's edge, and its own position as the
  // target would let it swim straight on for ever.
  if (distance > 0 && OverWalkArea(position) && Raycast(position, path / distance, distance))
    return position;
  return candidate;
}

vec3 FishBehavior::GetRunPoint(vec3 awayDirection) {
  const float turn = kFleeTurns[Random::Range(0, static_cast<int>(kFleeTurns.size()))];
  const vec3 direction = NormalizedOrZero(glm::angleAxis(glm::radians(turn), kUp) * awayDirection);
  const vec3 candidate = transform().Position() + direction * pointDistance;
  const vec3 probe = candidate + kUp * kWaterProbeHeight;
  // Over water of the fish's own area only: open water (the sea) would lead it away for good.
  if (OverWalkArea(candidate) && Raycast(probe, -kUp, kWaterProbeHeight) && hit.collider &&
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
  // Set before the call, which reads it to choose the flight speed and point. The fish thus flees
  // at once instead of first finishing its walk.
  GettingChase = true;
  ChangeTargetPosition();
  if (AnimationPlayer* player = anim.Get()) player->Play("Fish@Run");
}

void FishBehavior::OnChaseEnd() {
  // Target and speed stay as they are: the fish runs on to its current point, and reaching it
  // restores swimSpeed.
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
  // Set before the collider goes off: should that report a range exit, OnChaseEnd must not replace
  // the death animation with swimming.
  isCatched = true;
  if (Collider* own = collider.Get()) own->SetEnabled(false);
  GettingChase = false;
  if (ParticleSystem* splash = waterSplash.Get()) splash->Play();
}
