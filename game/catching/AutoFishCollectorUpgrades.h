// A collector's two upgrades, bought with money at the collector: a bigger crate and a shorter
// catch. Each is stored as the sum it has added (places, seconds), not as a count of purchases,
// under the collector's shop key followed by "CapacityUpgradePrefsKey" or
// "SpeedUpgradePrefsKey". That sum is also the index of the next price in its list, and the
// last price repeats for ever; there is no last purchase.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class AutoFishCollector;
class StackPivot;
class StationUnlockManager;

class AutoFishCollectorUpgrades : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<StackPivot> stackPivot;  // the collector's crate
  engine::Ref<AutoFishCollector> autoCollector;
  engine::Ref<StationUnlockManager> unlockManager;  // its shop key prefixes the stored keys
  int startCapacity = 3;
  int startTime = 5;  // seconds
  int timePerUpgrade = 1;
  int capacityPerUpgrade = 1;
  std::vector<int> capacityUpgradeCosts;
  std::vector<int> timeUpgradeCosts;

  void Fields(engine::FieldVisitor& v);

  std::string CapacityUpgradePrefsKey() const;
  std::string TimeUpgradePrefsKey() const;
  // The stored sums.
  int CapacityLevel() const;
  int TimeLevel() const;

  int currentCapacity() const;
  // Never below 1 second.
  int currentTime() const;
  int CapacityUpgradeCost() const;
  int TimeUpgradeCost() const;
  // What the purchases that took the stored sum from `before` to `now` cost (for the ledger).
  long long CapacitySpent(int before, int now) const;
  long long TimeSpent(int before, int now) const;
  // The catch time after one more time upgrade, never below 1.
  int TimeAfterUpgrade() const;

  // Each does nothing without the money for it.
  void UpgradeCapacity();
  void UpgradeTime();
  // Gives the crate its capacity and the collector its catch time.
  void UpdateUpgradeValues();

 protected:
  void Awake() override;

 private:
  std::string Key(const char* suffix) const;
};
