#include "game/catching/AutoFishCollectorUpgrades.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "game/catching/AutoFishCollector.h"
#include "game/core/MoneyRecource.h"
#include "game/core/StoreKeys.h"
#include "game/inventory/StackPivot.h"
#include "game/progression/StationUnlockManager.h"

using namespace engine;

namespace {

// Below 2 seconds a catch takes 1.
int AtLeastASecond(int seconds) { return seconds < 2 ? 1 : seconds; }

// The entry at `index`, the last one past the end. A stored sum below 0 (a damaged save) reads
// the first price; a list without prices sells nothing.
int Price(const std::vector<int>& prices, int index) {
  if (prices.empty()) return std::numeric_limits<int>::max();
  return prices[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(prices.size()) - 1))];
}

// Pays `cost` and adds `step` to the sum stored under `key`, in the same frame, so that a kill
// never keeps one without the other; false without the money.
bool Buy(int cost, const std::string& key, int step) {
  if (MoneyRecource::Value < cost) return false;
  MoneyRecource::Value -= cost;
  Prefs::SetInt(key, Prefs::GetInt(key, 0) + step);
  return true;
}

// The prices paid for purchases of `step` that took the sum from `before` to `now`.
long long Spent(const std::vector<int>& prices, int step, int before, int now) {
  long long spent = 0;
  for (int sum = before; sum < now && !prices.empty(); sum += std::max(step, 1))
    spent += Price(prices, sum);
  return spent;
}

}  // namespace

void AutoFishCollectorUpgrades::Fields(FieldVisitor& v) {
  v.Field("stackPivot", stackPivot);
  v.Field("autoCollector", autoCollector);
  v.Field("unlockManager", unlockManager);
  v.Field("startCapacity", startCapacity);
  v.Field("startTime", startTime);
  v.Field("timePerUpgrade", timePerUpgrade);
  v.Field("capacityPerUpgrade", capacityPerUpgrade);
  v.Field("capacityUpgradeCosts", capacityUpgradeCosts);
  v.Field("timeUpgradeCosts", timeUpgradeCosts);
}

std::string AutoFishCollectorUpgrades::Key(const char* suffix) const {
  return StoreKeys::Joined(unlockManager ? unlockManager->shopPrefsKey() : std::string(), suffix);
}

std::string AutoFishCollectorUpgrades::CapacityUpgradePrefsKey() const {
  return Key("CapacityUpgradePrefsKey");
}
std::string AutoFishCollectorUpgrades::TimeUpgradePrefsKey() const {
  return Key("SpeedUpgradePrefsKey");
}
int AutoFishCollectorUpgrades::CapacityLevel() const {
  return Prefs::GetInt(CapacityUpgradePrefsKey(), 0);
}
int AutoFishCollectorUpgrades::TimeLevel() const { return Prefs::GetInt(TimeUpgradePrefsKey(), 0); }

int AutoFishCollectorUpgrades::currentCapacity() const { return startCapacity + CapacityLevel(); }
int AutoFishCollectorUpgrades::currentTime() const {
  return AtLeastASecond(startTime - TimeLevel());
}
int AutoFishCollectorUpgrades::TimeAfterUpgrade() const {
  return AtLeastASecond(currentTime() - timePerUpgrade);
}
int AutoFishCollectorUpgrades::CapacityUpgradeCost() const {
  return Price(capacityUpgradeCosts, CapacityLevel());
}
int AutoFishCollectorUpgrades::TimeUpgradeCost() const {
  return Price(timeUpgradeCosts, TimeLevel());
}
long long AutoFishCollectorUpgrades::CapacitySpent(int before, int now) const {
  return Spent(capacityUpgradeCosts, capacityPerUpgrade, before, now);
}
long long AutoFishCollectorUpgrades::TimeSpent(int before, int now) const {
  return Spent(timeUpgradeCosts, timePerUpgrade, before, now);
}

void AutoFishCollectorUpgrades::Awake() { UpdateUpgradeValues(); }

void AutoFishCollectorUpgrades::UpgradeCapacity() {
  if (Buy(CapacityUpgradeCost(), CapacityUpgradePrefsKey(), capacityPerUpgrade))
    UpdateUpgradeValues();
}

void AutoFishCollectorUpgrades::UpgradeTime() {
  if (Buy(TimeUpgradeCost(), TimeUpgradePrefsKey(), timePerUpgrade)) UpdateUpgradeValues();
}

void AutoFishCollectorUpgrades::UpdateUpgradeValues() {
  if (StackPivot* crate = stackPivot.Get()) crate->SetStackCount(currentCapacity());
  if (AutoFishCollector* collector = autoCollector.Get())
    collector->catchDuration = static_cast<float>(currentTime());
}
