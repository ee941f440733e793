/*
 * Keeps two views of the pile in step: the stored count, and the list of bill objects that can be
 * collected. Bills enter through Spawn, whose flight routine adds them to the list, and leave
 * through CollectAsync, which takes them from its end. The stored count falls only when an icon's
 * flight is over and the money is paid, so it may exceed the list's size.
 */
#include "game/customers/MoneyStacker.h"

#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/prefs/Prefs.h"
#include "game/core/AudioPlayer.h"
#include "game/core/GameSounds.h"
#include "game/core/MoneyRecource.h"
#include "game/core/StoreKeys.h"
#include "game/core/Tween.h"
#include "game/customers/MoneyIcon.h"

using namespace engine;

namespace {

constexpr float kBillFlightTime = 0.5f;
constexpr float kPuffLife = 1;

}  // namespace

void MoneyStacker::Fields(FieldVisitor& v) {
  v.Field("moneiesParent", moneiesParent);
  v.Field("stackSize", stackSize);
  v.Field("stackOffset", stackOffset);
  v.Field("spawnScale", spawnScale);
  v.Field("m_CollectDelay", m_CollectDelay);
  v.Field("moneyObject", moneyObject);
  v.Field("collectParticle", collectParticle);
  v.Field("moneyPrefab2D", moneyPrefab2D);
  v.Field("canvas", canvas);
  v.Field("moneyTargets", moneyTargets);
  v.Field("value", value);
  v.Field("collectCashAudio", collectCashAudio);
  v.Field("anim", anim);
}

int MoneyStacker::StackCount() { return Prefs::GetInt(StoreKeys::MoneyStacker, 0); }
void MoneyStacker::SetStackCount(int count) { Prefs::SetInt(StoreKeys::MoneyStacker, count); }

void MoneyStacker::AddMoney(vec3 spawnPosition) {
  CountBills(1);
  DropBill(spawnPosition);
}

void MoneyStacker::CountBills(int count) { SetStackCount(StackCount() + count); }

void MoneyStacker::DropBill(vec3 spawnPosition) { Spawn(spawnPosition); }

void MoneyStacker::Load() {
  const PrefValue* stored = Prefs::Get(StoreKeys::MoneyStacker);
  if (!stored) return;
  const int* count = std::get_if<int>(stored);
  // A wrong type or a negative number counts as unreadable. The value is copied aside before the
  // reset to 0, which would otherwise overwrite the only copy.
  if (!count || *count < 0) {
    const std::string aside = StoreKeys::Unreadable(StoreKeys::MoneyStacker);
    Prefs::CopyKey(StoreKeys::MoneyStacker, aside);
    Log(name() + ": the money pile stored under \"" + std::string(StoreKeys::MoneyStacker) +
        "\" cannot be read (" + (count ? "fewer than no bills" : "not a whole number") +
        "); the pile starts empty, and the value is kept under \"" + aside + "\"");
    SetStackCount(0);
    return;
  }
  const vec3 here = transform().Position();
  stackedMoney.reserve(stackedMoney.size() + static_cast<size_t>(*count));
  for (int i = 0; i < *count; ++i) Spawn(here);
}

// Leaves the stored count alone: AddMoney and CountBills have already raised it, and Load spawns
// bills that it already includes, so counting here would count them twice.
void MoneyStacker::Spawn(vec3 position) {
  PlaySoundAt(GameSound::BillDrop, transform().Position());
  if (!moneyObject) {
    Log(name() + ": MoneyStacker has no bill template (moneyObject); the bill is counted unseen");
    return;
  }
  // Placed by its flight, whose first step comes at once: copied at the parent's origin, it
  // costs no conversion from the world.
  Transform* parent = moneiesParent ? &moneiesParent->transform() : nullptr;
  GameObject& bill = Instantiate(*moneyObject, parent);
  bill.transform().SetLocalScale(spawnScale);
  StartRoutine(StackAnimationAsync(&bill, position));
}

const MoneyStacker::FlightSpace& MoneyStacker::SpaceOf(const Transform* parent) {
  // Worked out again for another parent or a new frame. The initial frame number is the largest
  // uint64_t, so the first call does not mistake the empty cache for a valid one. Without a
  // parent, local space is world space and both conversions are identities.
  if (space_.parent != parent || space_.frame != Time::frameCount()) {
    space_.parent = parent;
    space_.frame = Time::frameCount();
    space_.fromWorld = parent ? glm::inverse(parent->WorldMatrix()) : glm::mat4(1);
    space_.rotationFromWorld = parent ? glm::inverse(parent->Rotation()) : quat(1, 0, 0, 0);
  }
  return space_;
}

// Fills columns first, then rows, then layers. With a 3 x 3 stack, index 11 gives layer 1 and rest
// 2, so row 0 and column 2; centring subtracts 1 from each of those two and returns (1, 1, -1).
// Sizes below 1 are raised to 1, which also avoids a division by zero.
vec3 MoneyStacker::PositionCalculator(int index) const {
  const float sx = glm::max(stackSize.x, 1.f), sy = glm::max(stackSize.y, 1.f);
  const int layer = static_cast<int>(static_cast<float>(index) / (sx * sy));
  const float rest = static_cast<float>(index) - sx * sy * static_cast<float>(layer);
  const int row = static_cast<int>(rest / sx);
  const int column = static_cast<int>(rest - sx * static_cast<float>(row));
  return vec3(column - static_cast<int>(sx * 0.5f), layer, row - static_cast<int>(sy * 0.5f));
}

// The flight runs in the bills' parent's space, which stands still during it. A new bill is
// unrotated, so its turn starts from its random yaw alone.
Routine MoneyStacker::StackAnimationAsync(Ref<GameObject> bill, vec3 start) {
  // Read before the bill joins the list, so the count of the others is this bill's own index.
  const vec3 slot = PositionCalculator(PiledCount());
  const vec3 turned(-slot.x, slot.y, -slot.z);  // 180 degrees about the vertical
  const vec3 target = transform().Position() + turned * stackOffset;
  // The curve rises halfway to its control point: a flight of 2 units passes 1 unit above the
  // midpoint between start and target.
  const vec3 control = (start + target) * 0.5f + kUp * glm::distance(start, target);
  stackedMoney.push_back(bill);  // at once, so bills that start together take their own slots
  const float startYaw = static_cast<float>(Random::Range(-300, 300));
  const float endYaw = static_cast<float>(Random::Range(-10, 10));
  // Refers to the shared cache, which a later flight may overwrite. Everything taken from it is
  // therefore turned into local values before the co_await.
  const FlightSpace& space = SpaceOf(bill->transform().Parent());
  auto local = [&space](vec3 p) { return vec3(space.fromWorld * vec4(p, 1)); };
  const vec3 s = local(start), c = local(control), t = local(target);
  const quat from = space.rotationFromWorld * Euler(0, startYaw, 0);
  const quat to = space.rotationFromWorld * Euler(0, endYaw, 0);
  co_await Tween(
      kBillFlightTime,
      [&](float progress) {
        // The bill may be collected, and so destroyed, while it is still flying.
        if (!bill) return;
        Transform& flying = bill->transform();
        flying.SetLocalPosition(QuadraticBezier(s, c, t, progress));
        flying.SetLocalRotation(Nlerp(from, to, progress));
      },
      kBeforeDrawing);
}

// The amount shown covers the bills listed now, flying ones included: 7 bills show 35. An empty
// pile gives no text, animation or sound, and the routine ends at once.
void MoneyStacker::Collect() {
  const int amount = PiledCount() * kBillValue;
  if (amount > 0) {
    if (value) value->text = std::to_string(amount);
    if (anim) anim->Play("ValuePopUp");
    AudioPlayer::Play(collectCashAudio);
  }
  StartRoutine(CollectAsync());
}

Routine MoneyStacker::CollectAsync() {
  const Seconds delay(m_CollectDelay);
  // Tested again after each delay, so bills that join during the collection are taken too. If a
  // second collection starts meanwhile, both take from the same list, and a bill removed by one is
  // out of the other's reach.
  while (!stackedMoney.empty()) {
    Ref<GameObject> bill = stackedMoney.back();
    stackedMoney.pop_back();
    vec3 at = transform().Position();
    // A bill whose object is already gone still pays; its icon then starts from the pile's own
    // position.
    if (bill) {
      at = bill->transform().Position();
      if (collectParticle) {
        GameObject& puff = Instantiate(*collectParticle, at, bill->transform().Rotation());
        puff.transform().SetLocalScale(spawnScale);
        Destroy(puff, kPuffLife);
      }
      Destroy(*bill);
    }
    // Started without waiting for it, so icons overlap: at the default delay of 0.05 s and a
    // flight of 0.5 s, about ten are in the air at once.
    StartRoutine(Spawn2DResource(at));
    co_await delay;
  }
}

// The bill stays counted until its money is paid, in the same frame: nothing is lost between.
Routine MoneyStacker::Spawn2DResource(vec3 from) {
  co_await FlyMoneyIcon(moneyPrefab2D, canvas, moneyTargets, from);
  MoneyRecource::Value += kBillValue;
  // The count is read after the flight, since other icons may have landed and new bills been
  // counted in the meantime.
  SetStackCount(StackCount() - 1);
}
