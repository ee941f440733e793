// What a session did, for the balance report: it watches the game (never changes it) and keeps
// the economy's totals as they happen (money earned and spent, fish caught and delivered by
// kind and the share of the caught a collector's crate gave, dishes cooked and served, customers
// paid and how long they waited at the till, each station's idle time, the flamingo rides, the
// moments the player had nothing useful to do, the time each level was reached), and a row of
// them every `sampleSeconds` of game time. It lives across scene loads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AutoPlayer;
class Chef;
class CustomerStateManager;
class GameResourceManager;
class Inventory;
class Plate;
class StackPivot;

class SessionLog : public engine::Component {
 public:
  struct Totals {
    int level = 0;
    int money = 0;  // held
    long long earned = 0, spent = 0;
    int billsOnPile = 0;                           // stored bills that are not money yet
    std::map<std::string, int> caught, delivered;  // by fish
    std::map<std::string, int> fromCollectors;     // of the caught, by fish
    int rides = 0;                                 // on the flamingo, begun
    double ridingSeconds = 0;
    int dishesCooked = 0, dishesServed = 0;
    int customersPaid = 0;
    double waitedSeconds = 0;                   // by the customers paid, summed
    double idleSeconds = 0;                     // the player's
    std::map<std::string, double> stationIdle;  // by station
  };
  struct Row {
    double time;
    Totals totals;
  };
  struct Interval {
    double begin, end;
  };

  double sampleSeconds = 5;
  engine::Ref<AutoPlayer> player;  // judges the moments with nothing useful to do

  const Totals& totals() const { return totals_; }
  const std::vector<Row>& rows() const { return rows_; }
  // The game time each level was first seen, from the first.
  const std::vector<std::pair<int, double>>& levels() const { return levels_; }
  // (the time the customer paid, how long it stood in the queue)
  const std::vector<std::pair<double, double>>& waits() const { return waits_; }
  const std::vector<Interval>& idleMoments() const { return idle_; }

  // Closes the last row at the present time.
  void Finish();

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void WatchResources();
  void WatchBackpack();
  void WatchKitchen();
  void CountDishes();
  void WatchQueue();
  void WatchPlayer();
  void OnMoney(int value);
  void OnItem(const std::string& item, int count);
  void OnPlateEmptied(Plate& plate);
  void OnCrateEmptied() { ++fromCrates_; }

  Totals totals_;
  std::vector<Row> rows_;
  std::vector<std::pair<int, double>> levels_;
  std::vector<std::pair<double, double>> waits_;
  std::vector<Interval> idle_;
  bool idleNow_ = false;
  double nextSample_ = 0;
  double nextKitchenLook_ = 0;

  engine::Ref<GameResourceManager> resources_;
  int lastMoney_ = 0;
  engine::Ref<Inventory> backpack_;
  std::map<std::string, int> held_;
  struct Station {
    engine::Ref<Chef> chef;
    std::string name;
    int firstCount;  // stored when first seen
    int lastCount;   // stored when last looked at
  };
  long long settledDishes_ = 0;  // of stations gone with their scene
  std::vector<Station> stations_;
  std::vector<engine::Ref<Plate>> plates_;       // listened to
  std::vector<engine::Ref<StackPivot>> crates_;  // the collectors', listened to
  // Fish taken off a crate in this frame and not yet seen in the backpack: a collector hands
  // each one over right after it leaves the crate.
  int fromCrates_ = 0;
  bool riding_ = false;
  struct Queued {
    engine::Ref<CustomerStateManager> customer;
    double since;
  };
  std::vector<Queued> queued_;
};
