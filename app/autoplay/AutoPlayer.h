// The built-in player. It plays through the screen alone, as a finger does (a tap on a panel's
// button, a press and a drag of the invisible joystick), and reads the scene only to decide, so
// whatever it reaches a player can reach. At each moment it has one goal, chosen by a fixed
// order of needs (a panel to tap away or buy on, the tutorial's arrow to follow, customers
// waiting at the till, fish for a station that has room, a station or collector it can pay
// for, an upgrade worth its price, tips on the floor, the money pile, a collector's crate to
// empty, fish to catch, by flamingo when they swim at sea), walks there on a way planned over
// the island (or rides there over the sea), and
// recovers when it makes no way: it plans again on a fresh map, steps aside, and at last gives
// the goal up for a while. Its choices hang on the game's state and its own seed alone, so the
// same seed and save play the same game.
//
// It decides in LateUpdate, after the game's frame, and its finger's events count in the next
// frame. It lives across scene loads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/VirtualFinger.h"
#include "app/autoplay/WalkMap.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AutoFishCollector;
class AutoFishCollectorUpgrades;
class FelamingoStation;
class Fish;
class FishSpawner;
class GameUIPanel;
class InputManager;
class Inventory;
class Ledger;
class StackPivot;
class StationUnlocker;
class Tip;
class UpgradePanelUIManager;
class UpgradeStand;

class ArrowRenderer;

class AutoPlayer : public engine::Component {
 public:
  enum class Goal : uint8_t {
    None,
    TapPanel,
    FollowArrow,
    Cashier,
    Deliver,
    CollectTip,
    CollectMoney,
    EmptyCrate,
    Catch,
    BuyStation,
    Upgrade,
    CollectorUpgrade,
    Ride,
    Dismount,
    Idle
  };

  uint64_t seed = 1;  // of the player's own draws (the game's generator is left alone)
  // False: it only judges what a player could usefully do (for the report of a session someone
  // else plays) and never touches the screen.
  bool acting = true;

  Goal goal() const { return task_.goal; }
  // The goal and its target, as a line: "deliver Sardine to Station1".
  std::string Plan() const;
  // Seconds of game time in which the player had nothing useful to do.
  double idleSeconds() const { return idleSeconds_; }
  // Times it found itself stuck and recovered (planned again, stepped aside or gave up).
  int recoveries() const { return recoveries_; }
  int goalsAbandoned() const { return abandoned_; }
  // Flamingo rides begun.
  int rides() const { return rides_; }
  // Fish seen outside their pond's area (each logged once): a fault of the fish, watched as it
  // plays.
  int strays() const { return static_cast<int>(strays_.size()); }
  // The checks of the economy's ledger that found the state disagreeing with it (the player
  // checks at every level and every half minute).
  int ledgerDisagreements() const { return ledgerDisagreements_; }
  // True while nothing useful can be done (the report marks these moments).
  bool IsIdle() const { return task_.goal == Goal::Idle; }
  // True once every chef station of the scene is bought: the last level is reached.
  bool Finished() const { return finished_; }

  static const char* GoalName(Goal goal);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Task {
    Goal goal = Goal::None;
    engine::vec3 target{0};
    std::string what;                                 // the fish or place, for the plan
    engine::Ref<StackPivot> pile;                     // Deliver: the station's
    std::string kind;                                 // Deliver: its fish
    engine::Ref<Fish> fish;                           // Catch: the fish chased now
    engine::Ref<FishSpawner> pond;                    // Catch: the fish's
    engine::Ref<Tip> tip;                             // CollectTip
    engine::Ref<AutoFishCollector> collector;         // EmptyCrate
    engine::Ref<AutoFishCollectorUpgrades> upgrades;  // CollectorUpgrade
    const char* buy = nullptr;                        // CollectorUpgrade: its button's method
    engine::Ref<StationUnlocker> pad;                 // BuyStation
    int seenPrice = -1;     // BuyStation: the price left when last seen changing
    engine::vec2 tapAt{0};  // TapPanel
    engine::Ref<GameUIPanel> panel;
    uint64_t seenActivity = 0;  // FollowArrow: what the player saw change last
    double since = 0;           // game time the task began
    double arrivedAt = -1;      // game time the player reached its target, if it did
    int seenCount = -1;         // Cashier, CollectMoney, Deliver: the count when last seen changing
    int tapped = 0;             // CollectorUpgrade: 1 pressed, 2 lifted
    engine::vec3 startedAt{0};  // where the player stood when the task began
    bool stepOut = false;       // leaving a zone to enter it again
    engine::vec3 outPoint{0};
    int reentries = 0;
  };

  Inventory* Backpack() const;
  engine::vec3 PlayerPosition() const;
  bool CanMove() const;
  bool AllStationsBought() const;
  bool TutorialRuns() const;  // a step of it is under way
  bool Riding() const;
  // The flamingo's boarding zone, while the level lets the player board.
  FelamingoStation* OpenRide() const;

  // Picks the next task from the needs of the moment.
  Task Choose();
  bool PanelToTap(Task& task) const;
  // Where the tutorial's arrow leads, while it shows: a fish to catch or a place to walk into.
  bool ArrowToFollow(Task& task) const;
  engine::GameObject* ArrowTarget() const;
  // Money, bills on the pile, customers at the till and fish in the backpack, mixed into one
  // number that changes whenever one of them does.
  uint64_t Activity() const;
  // `atSea`: only fish of the ponds the flamingo rides over.
  bool FishToCatch(Task& task, bool atSea) const;
  bool AtSea(const FishSpawner& pond) const;
  bool StationToDeliver(Task& task, bool onlyWhenFull) const;
  bool TipToPickUp(Task& task) const;
  bool CrateToEmpty(Task& task) const;
  bool StationToBuy(Task& task) const;
  // The price of the cheapest chef station on show still to buy; 0 when none is left.
  int NextStationPrice() const;
  bool UpgradeToBuy(Task& task) const;
  bool CollectorUpgradeToBuy(Task& task) const;
  // Boarding the flamingo, when the fish worth catching next (`catchTask`, if any) or a kind an
  // idle station waits for swim at sea.
  bool RideToTake(Task& task, const Task* catchTask) const;
  // Riding: the nearest dock to get off at.
  bool DockToLeave(Task& task) const;
  // The upgrade worth buying now (the cheaper of the two that the money covers and that costs
  // little beside the next station): its buy method's name, or null.
  const char* WantedUpgrade(const UpgradePanelUIManager& panel) const;
  // The same for a collector: its button's method, or null.
  const char* WantedUpgrade(const AutoFishCollectorUpgrades& upgrades) const;
  bool WorthUpgrading(int cost, int nextStation) const;
  // True while the task still has something to do; advances its state.
  bool Pursue(Task& task);
  bool IsShunned(engine::vec3 target) const;

  // Walking: holds the joystick toward the next corner of a way to `target`.
  void WalkTo(engine::vec3 target);
  // Stands still: lifts the finger, or riding, holds it at the joystick's centre (a lift at a
  // dock would end the ride).
  void Stop();
  WalkMap& Map() { return Riding() ? rideMap_ : map_; }
  void BakeRideMap();
  void Replan(engine::vec3 target);
  void WatchProgress();
  void WatchStrays();
  void CheckLedger(bool now);
  void Recover();
  engine::vec2 Home() const;  // where the finger presses for the joystick

  uint64_t NextRandom();

  std::unique_ptr<VirtualFinger> finger_;
  engine::Ref<InputManager> joystick_;         // the game's reader of the finger
  mutable engine::Ref<ArrowRenderer> arrow_;   // the tutorial's, found when first needed
  engine::Ref<engine::GameObject> arrowSeen_;  // where the arrow led in the last frame
  WalkMap map_;
  WalkMap rideMap_;                                 // baked once the flamingo may be ridden
  std::vector<engine::Ref<FishSpawner>> seaPonds_;  // those the ride reaches
  Task task_;
  std::vector<engine::vec3> path_;
  size_t corner_ = 0;
  engine::vec3 pathTarget_{0};
  double plannedAt_ = -1;
  int level_ = 0;
  bool finished_ = false;
  // Progress: where the player was when last measured, and when.
  engine::vec3 checkPosition_{0};
  double checkTime_ = 0;
  int stuckCount_ = 0;           // in a row, for the current task
  float madeSinceRecovery_ = 0;  // metres walked since the last recovery
  double sidestepUntil_ = -1;    // stepping aside until then
  engine::vec3 sidestepDirection_{0};
  struct Shunned {
    engine::vec3 target;
    double until;
  };
  std::vector<Shunned> shunned_;
  double idleSeconds_ = 0;
  int recoveries_ = 0;
  int abandoned_ = 0;
  int rides_ = 0;
  bool riding_ = false;  // in the last frame
  std::vector<engine::Ref<Fish>> strays_;
  double nextStrayLook_ = 0;
  engine::Ref<Ledger> ledger_;
  int upgradesAtLevel_ = 0;  // the ledger's money spent on upgrades when the level began
  int ledgerDisagreements_ = 0;
  double nextLedgerCheck_ = 0;
  uint64_t random_ = 0;
  int tapFrame_ = 0;  // TapPanel: 0 not yet, 1 pressed
  double tappedAt_ = -1;
  // Buy taps on the upgrade panel in a row that moved no money (a missed tap): it closes then.
  int fruitlessBuys_ = 0;
  int moneyAtBuy_ = -1;
  double nextAdvice_ = 0;
};
