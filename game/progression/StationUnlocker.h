// A pay pad: while the player stands on it with no finger on the screen, money flies from the
// player onto the pad in a quickening stream of coins and the price left goes down. The price
// left is stored at every step, so a half-paid pad keeps its progress across restarts; when it
// reaches zero and the last coin has landed, the pad tells its station to unlock, and is inert
// from then on.
//
// Only the player pays: the pad follows the first collider tagged "Player" that comes in and
// ignores every other (a customer, the player's catch range, a second collider of the player).
// A pad whose price was paid in full while its station is still locked (the game ended, or the
// pad was switched off, while the last coins were in the air) unlocks its station a frame after
// it is next enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIText.h"
#include "game/core/SimpleTrigger.h"

class InputProvider;
class StationUnlockManager;
class UnlockerAnimation;

class StationUnlocker : public engine::Component {
 public:
  // Editor-set.
  std::string unlockerName;  // the stored price's key is built from it
  engine::Ref<SimpleTrigger> trigger;
  engine::Ref<engine::UIText> txtPrise;  // the price still to pay
  engine::Ref<StationUnlockManager> stationManager;
  const engine::Template* moneyGameobject = nullptr;  // one flying coin
  InputProvider* inputProvider = nullptr;
  engine::Ref<UnlockerAnimation> unlockerAnimation;
  float dropRadius = 0;   // not read
  int dicreaseRate = 10;  // the first payment step pays this and a little more
  int maxUnlockPrise = 100;
  engine::Curve positionChangesCurve = engine::Curve::Linear(0, 0, 1, 1);  // the coins' arc
  engine::Curve scaleChangesCurve = engine::Curve::Linear(0, 1, 1, 1);     // not read

  int DropedItem = 0;  // coins in the air
  float lastDropTime = 0;
  float timer = 0;     // time spent paying
  float dropCoef = 0;  // the step's growth within one visit
  bool isTouched = false;
  bool isAreaIncreasd = false;  // the ring is grown: the player is on the pad

  void Fields(engine::FieldVisitor& v);

  // unlockerName + "Unlocker".
  const std::string& unlockerPrefsKey() const { return prefsKey_; }
  // The price left, read from and written to the store; the full price while none is stored.
  int unlockPrise() const;
  void SetUnlockPrise(int price);
  // The share of the price still to pay: 1 before any payment, 0 when paid.
  float unlockedProgress() const;

  virtual void OnTouched(bool touched);
  virtual void OnEnterTrigger(engine::Collider& other);
  virtual void OnExitTrigger(engine::Collider& other);
  virtual void OnStayTrigger(engine::Collider& other);
  // One payment step: at most the money held and the price left.
  virtual void Dropmoney();
  // One coin's 0.5 s flight from the player to the pad; the money has moved already.
  virtual engine::Routine DropMoneyAsync();
  // Unlocks the station and stops listening.
  virtual void GetUnlocked();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool IsPayer(engine::Collider& other);
  void SetUnlocking(bool unlocking) const;
  void ShowPrice();
  void StopListening();
  bool IsPaidButLocked() const;
  engine::Routine UnlockNextFrame();
  engine::GameObject* TakeCoin();

  std::string prefsKey_;
  engine::Ref<engine::Collider> payer_;                 // the player's collider on the pad
  std::vector<engine::Ref<engine::GameObject>> coins_;  // made so far, in the air when active
  bool listening_ = false;
};

// The pad of a chef station; the unlock-chef tutorial looks for this type.
class ChefStationUnlocker : public StationUnlocker {};
