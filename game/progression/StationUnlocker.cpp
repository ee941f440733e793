/*
 * Takes the player's money in growing steps while the player stands in the trigger, and unlocks
 * the station when the price is paid. Trigger reports drive it: the enter report claims one
 * collider as payer, stay reports time the payments, and the exit report resets the growth.
 * Dropmoney moves the money at once, while DropMoneyAsync only shows a coin flying; the count of
 * coins in the air holds the unlock back until the last one lands. OnEnable covers a pad that was
 * paid but whose station stayed locked.
 */
#include "game/progression/StationUnlocker.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameSounds.h"
#include "game/core/MoneyRecource.h"
#include "game/core/StoreKeys.h"
#include "game/core/Tags.h"
#include "game/core/Tween.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerData.h"
#include "game/progression/StationUnlockManager.h"
#include "game/progression/UnlockerAnimation.h"

using namespace engine;

namespace {

constexpr float kCoinFlight = 0.5f;
constexpr float kCoinScale = 0.75f;
constexpr float kStepGrowth = 1.5f;     // added to the step at each payment of a visit
constexpr float kStepInterval = 2.25f;  // physics steps between payments, a little more than 2
constexpr float kLowestArc = 7.5f;      // a coin's arc rises at least this high over its path

}  // namespace

void StationUnlocker::Fields(FieldVisitor& v) {
  v.Field("unlockerName", unlockerName);
  v.Field("trigger", trigger);
  v.Field("txtPrise", txtPrise);
  v.Field("stationManager", stationManager);
  v.Field("moneyGameobject", moneyGameobject);
  v.Field("inputProvider", inputProvider);
  v.Field("unlockerAnimation", unlockerAnimation);
  v.Field("dropRadius", dropRadius);
  v.Field("dicreaseRate", dicreaseRate);
  v.Field("maxUnlockPrise", maxUnlockPrise);
  v.Field("positionChangesCurve", positionChangesCurve);
  v.Field("scaleChangesCurve", scaleChangesCurve);
}

int StationUnlocker::unlockPrise() const { return Prefs::GetInt(prefsKey_, maxUnlockPrise); }

void StationUnlocker::SetUnlockPrise(int price) { Prefs::SetInt(prefsKey_, price); }

float StationUnlocker::unlockedProgress() const {
  // With a full price of 100 and 25 left this is 0.25. A full price of zero or less counts as
  // paid, which also avoids a division by zero.
  return maxUnlockPrise > 0 ? static_cast<float>(unlockPrise()) / maxUnlockPrise : 0.f;
}

// The price is read and written under this key, so it has to be built before OnEnable first asks
// for the price.
void StationUnlocker::Awake() { prefsKey_ = StoreKeys::Unlocker(unlockerName); }

void StationUnlocker::OnEnable() {
  if (IsPaidButLocked()) StartRoutine(UnlockNextFrame());
}

void StationUnlocker::Start() {
  if (SimpleTrigger* zone = trigger.Get()) {
    zone->OnEnterTriggerEvent.Add(this, &StationUnlocker::OnEnterTrigger);
    zone->OnStayTriggerEvent.Add(this, &StationUnlocker::OnStayTrigger);
    zone->OnExitTriggerEvent.Add(this, &StationUnlocker::OnExitTrigger);
  }
  if (inputProvider) inputProvider->AddOnTouch(this, &StationUnlocker::OnTouched);
  listening_ = true;
  ShowPrice();
}

// The coins' routines end with the pad's activation: their coins go back to the pool and no
// longer count as in the air, so a paid pad can still unlock when it is enabled again.
void StationUnlocker::OnDisable() {
  // When the whole object is being destroyed, its coins are left alone, since they are its
  // children.
  if (gameObject().IsDestroying()) return;
  for (Ref<GameObject>& coin : coins_)
    if (coin) coin->SetActive(false);
  // The stopped routines no longer reach their own decrement, so the count is cleared here.
  DropedItem = 0;
}

void StationUnlocker::OnDestroy() { StopListening(); }

void StationUnlocker::OnTouched(bool touched) { isTouched = touched; }

// Also claims: the first player collider asked about becomes the payer and stays so until it
// leaves. If a second one is still inside by then, its next stay report claims the pad.
bool StationUnlocker::IsPayer(Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return false;
  if (!payer_) payer_ = &other;
  return payer_.Get() == &other;
}

void StationUnlocker::OnEnterTrigger(Collider& other) {
  // IsPayer comes first so that the payer is claimed even when the ring has already grown.
  if (!IsPayer(other) || isAreaIncreasd) return;
  if (unlockerAnimation) unlockerAnimation->StartAnimation();
  isAreaIncreasd = true;
}

void StationUnlocker::OnExitTrigger(Collider& other) {
  // Compares directly instead of calling IsPayer, which could claim the very collider that is
  // leaving.
  if (payer_.Get() != &other) return;
  payer_ = nullptr;
  dropCoef = 0;
  if (!isAreaIncreasd) return;
  if (unlockerAnimation) unlockerAnimation->StopAnimation();
  isAreaIncreasd = false;
}

void StationUnlocker::OnStayTrigger(Collider& other) {
  if (!IsPayer(other)) return;
  if (!isAreaIncreasd) OnEnterTrigger(other);  // another of the player's colliders took over
  // Runs before the payment checks, so the bar goes on easing while payment is paused or the money
  // has run out.
  if (unlockerAnimation) unlockerAnimation->UpdateProgressBar();
  // A touch pauses the payments but keeps dropCoef, so the stream resumes at the size it had
  // reached; only leaving the pad resets it.
  if (isTouched || unlockPrise() < 1 || MoneyRecource::Value < 1) {
    SetUnlocking(false);
    return;
  }
  SetUnlocking(true);
  const float step = Time::fixedDeltaTime();
  timer += step;
  // The timer grows by one step per report, so a payment falls on every third paying step: 2 is
  // not above 2.25, but 3 is. A limit between whole steps keeps float rounding from shifting the
  // beat.
  if (timer - lastDropTime > kStepInterval * step && unlockPrise() >= 1) {
    dropCoef += kStepGrowth;
    Dropmoney();
    lastDropTime = timer;
  }
}

void StationUnlocker::Dropmoney() {
  // The sum is cut to a whole number. With dicreaseRate 10 the steps are 11, 13, 14, 16, 17 and
  // 19, so a price of 100 has 10 left for the seventh payment, which the cap below brings down
  // from 20.
  int amount = std::min(static_cast<int>(dropCoef + static_cast<float>(dicreaseRate)),
                        static_cast<int>(MoneyRecource::Value));
  if (amount <= 0) return;
  const int left = unlockPrise();
  amount = std::min(amount, left);
  // Both in this frame, so the store saves them together: a kill never loses a coin between.
  SetUnlockPrise(left - amount);
  MoneyRecource::Value -= amount;
  StartRoutine(DropMoneyAsync());
  ShowPrice();
}

Routine StationUnlocker::DropMoneyAsync() {
  ++DropedItem;
  // Without a player the coin starts at the pad itself and just rises and falls back.
  const vec3 start = PlayerData::instance && PlayerData::instance->playerTransform
                         ? PlayerData::instance->playerTransform->transform().Position()
                         : transform().Position();
  const vec3 target = transform().Position();
  const vec3 wobble = Random::insideUnitSphere();
  const float spread = static_cast<float>(Random::Range(2, 4));
  // The control point lies above the midpoint by the distance between the ends, but by at least
  // 7.5. The curve rises about half as far: for ends 4 apart at equal height, about 3.75. The
  // random offset is only sideways.
  const vec3 control = (start + target) * 0.5f +
                       kUp * std::max(glm::distance(start, target), kLowestArc) +
                       vec3(wobble.x, 0, wobble.z) * spread;
  const quat from = Euler(0, static_cast<float>(Random::Range(-150, 150)), 0);
  const quat to = Euler(0, static_cast<float>(Random::Range(-270, 270)), 0);
  Ref<GameObject> coin = TakeCoin();
  // Capturing by reference works because these locals live in the coroutine's frame for as long as
  // the tween is awaited.
  co_await Tween(kCoinFlight, [&](float t) {
    if (!coin) return;
    const float s = std::clamp(positionChangesCurve.Evaluate(t), 0.f, 1.f);
    coin->transform().SetPositionAndRotation(QuadraticBezier(start, control, target, s),
                                             Nlerp(from, to, t));
  });
  // Switching the coin off is what returns it to the pool, as TakeCoin looks for inactive coins.
  if (coin) coin->SetActive(false);
  PlaySound(GameSound::CoinToPad);
  --DropedItem;
  // If three coins are in the air when the price reaches zero, the first two landings stop at the
  // count below and the third unlocks the station.
  if (unlockPrise() > 0) co_return;
  SetUnlocking(false);
  if (DropedItem == 0) GetUnlocked();
}

void StationUnlocker::GetUnlocked() {
  StopListening();
  if (stationManager) stationManager->UnlockShop();
}

void StationUnlocker::StopListening() {
  // GetUnlocked and OnDestroy both come here; the flag makes the second call do nothing, and so
  // does a call before Start has registered anything.
  if (!listening_) return;
  listening_ = false;
  if (SimpleTrigger* zone = trigger.Get()) {
    zone->OnEnterTriggerEvent.Remove(this, &StationUnlocker::OnEnterTrigger);
    zone->OnStayTriggerEvent.Remove(this, &StationUnlocker::OnStayTrigger);
    zone->OnExitTriggerEvent.Remove(this, &StationUnlocker::OnExitTrigger);
  }
  if (inputProvider) inputProvider->RemoveOnTouch(this, &StationUnlocker::OnTouched);
}

void StationUnlocker::SetUnlocking(bool unlocking) const {
  if (PlayerData::instance && PlayerData::instance->playerAnim)
    PlayerData::instance->playerAnim->SetBool("IsUnlocking", unlocking);
}

void StationUnlocker::ShowPrice() {
  UIText* label = txtPrise.Get();
  if (!label) return;
  const int left = unlockPrise();
  label->text = std::to_string(left);
  if (left <= 0) label->gameObject().SetActive(false);
}

bool StationUnlocker::IsPaidButLocked() const {
  // Coins still in the air mean that their own landing will unlock the station, so such a pad does
  // not count here.
  return unlockPrise() <= 0 && DropedItem == 0 && stationManager && stationManager->isLocked();
}

Routine StationUnlocker::UnlockNextFrame() {
  co_await NextFrame();  // after every start step, away from the activation that enabled it
  // Checked again because the station may have been unlocked during the wait.
  if (IsPaidButLocked()) GetUnlocked();
}

// Coins are the pad's own children, kept for the next flight when they land: a pay stream
// makes no new objects after its first half second.
GameObject* StationUnlocker::TakeCoin() {
  // With no coin template the payment still goes through, only without a visible coin.
  if (!moneyGameobject) return nullptr;
  for (Ref<GameObject>& coin : coins_)
    if (coin && !coin->activeSelf()) {
      coin->SetActive(true);
      coin->transform().SetLocalScale(vec3(kCoinScale));
      return coin.Get();
    }
  GameObject& made = Instantiate(*moneyGameobject, &transform());
  made.transform().SetLocalScale(vec3(kCoinScale));
  coins_.emplace_back(&made);
  return &made;
}
