/*
 * Start builds a list of accounts, each with a function that reads its present value, and then
 * listens for stored changes. The first LateUpdate opens the ledger: it compares the state with
 * the balances of the last run, then takes the state as the new balances. After that, a write
 * under an account's key goes through OnStored to Post, which adds the change to the in or out
 * total. Check only reads: it compares balances, then the flows of accounts that feed each other.
 */
#include "game/progression/Ledger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsChanges.h"
#include "game/catching/AutoFishCollectorUpgrades.h"
#include "game/core/MoneyRecource.h"
#include "game/core/StoreKeys.h"
#include "game/customers/MoneyStacker.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryStoringManager.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailManager.h"
#include "game/kitchen/SpeshialChef.h"
#include "game/progression/StationUnlocker.h"
#include "game/progression/UpgradePanelUIManager.h"

using namespace engine;

namespace {

constexpr const char* kPrefix = "Ledger.";
const std::string kUpgradesSpent = "Ledger.upgrades.spent";

// Looked up afresh on each call; null when the asset is missing or no inventory is connected to
// it.
Inventory* Backpack() {
  ScriptableInventory* asset = Assets::Find<ScriptableInventory>("Backpack");
  return asset ? asset->ConnectedInventory.Get() : nullptr;
}

}  // namespace

// A flow that was never counted reads as 0, so Check can ask for accounts that were not made.
int Ledger::Counted(const std::string& flow) const { return Prefs::GetInt(kPrefix + flow, 0); }

void Ledger::Start() {
  auto add = [&](std::string name, std::vector<std::string> keys, std::function<int()> read,
                 std::function<long long(int, int)> spent = nullptr) {
    // The name "money" gives the keys "Ledger.money", "Ledger.money.in" and "Ledger.money.out",
    // which is why Counted takes "money.out".
    const std::string key = kPrefix + name;
    accounts_.push_back(
        {name, std::move(keys), std::move(read), std::move(spent), key, key + ".in", key + ".out"});
  };
  add("money", {std::string(StoreKeys::MoneyRecource)}, [] { return int(MoneyRecource::Value); });
  add("bills", {std::string(StoreKeys::MoneyStacker)},
      [] { return Prefs::GetInt(StoreKeys::MoneyStacker, 0); });
  // The storing manager that sits on the backpack's own object. Without it no backpack account is
  // made, nor those of the upgrade stand.
  const InventoryStoringManager* storage = nullptr;
  for (InventoryStoringManager* s : world().FindObjectsOfType<InventoryStoringManager>(true))
    if (Backpack() && s->gameObject().GetComponent<Inventory>() == Backpack()) storage = s;
  // Each kind is listed once although several chefs may use it: two accounts of one name would add
  // each change to the same totals twice.
  std::vector<std::string> kinds;
  for (Chef* chef : world().FindObjectsOfType<Chef>(true))
    if (!chef->FishName().empty() &&
        std::find(kinds.begin(), kinds.end(), chef->FishName()) == kinds.end())
      kinds.push_back(chef->FishName());
  for (SpeshialChef* chef : world().FindObjectsOfType<SpeshialChef>(true))
    if (!chef->FishName().empty() && storage)
      specialKinds_.emplace_back(chef->FishName(), chef->foodPerFish);
  // specialKinds_ stays empty without a storage, so the pointer is set whenever this loop runs.
  // All backpack accounts share one store key: a single write makes each of them read its own
  // kind, and those without a change post nothing.
  for (const auto& special : specialKinds_)
    add("backpack." + special.first, {storage->inventoryPrefsKey}, [kind = special.first] {
      Inventory* backpack = Backpack();
      return backpack ? backpack->GetItemAmount(kind) : 0;
    });
  for (const std::string& kind : kinds) {
    if (storage)
      add("backpack." + kind, {storage->inventoryPrefsKey}, [kind] {
        Inventory* backpack = Backpack();
        return backpack ? backpack->GetItemAmount(kind) : 0;
      });
    const std::string pile = StoreKeys::ChefStation(kind);
    add("pile." + kind, {pile}, [pile] { return Prefs::GetInt(pile, 0); });
  }
  if (RailManager* rail = world().FindObjectOfType<RailManager>(true))
    add("plates", {rail->railName}, [key = rail->railName] { return Prefs::GetInt(key, 0); });
  // A pad that was never on show has not built its key: the ledger builds it.
  std::vector<std::pair<std::string, int>> pads;
  std::vector<std::string> padKeys;
  for (StationUnlocker* pad : world().FindObjectsOfType<StationUnlocker>(true))
    if (pad->stationManager) {
      pads.emplace_back(StoreKeys::Unlocker(pad->unlockerName), pad->maxUnlockPrise);
      padKeys.push_back(pads.back().first);
    }
  // What is left to pay on all pads together. A pad with nothing stored counts at its full price,
  // and a negative rest counts as 0. Paying 30 on a pad of 100 lowers the sum by 30, which Post
  // adds to "pads.out".
  add("pads", padKeys, [pads] {
    int left = 0;
    for (const auto& [key, price] : pads) left += std::max(Prefs::GetInt(key, price), 0);
    return left;
  });
  if ((upgrades_ = world().FindObjectOfType<UpgradePanelUIManager>(true)) && storage) {
    // Each purchase costs the price factor times the level it was bought at.
    auto spent = [](int factor, int step) {
      return [factor, step](int before, int now) {
        long long cost = 0;
        // With a factor of 50 and a step of 5, going from 10 to 20 passes 10 and 15 and costs 500
        // + 750 = 1250. A step below 1 is taken as 1, or the loop would not end.
        for (int level = before; level < now; level += std::max(step, 1))
          cost += static_cast<long long>(factor) * level;
        return cost;
      };
    };
    add(
        "upgrade.backpack", {storage->capacityPrefsKey},
        [this] { return upgrades_->backpackLevel(); },
        spent(upgrades_->backpackCostPerLevel, upgrades_->capacityPerUpgrade));
    add(
        "upgrade.speed", {std::string(StoreKeys::ExtraSpeedPrefsKey)},
        [this] { return upgrades_->speedLevel(); }, spent(upgrades_->speedCostPerUpgrade, 1));
  }
  // These functions hold the plain collector pointer, so a collector must live as long as the
  // ledger reads its accounts.
  for (AutoFishCollectorUpgrades* c : world().FindObjectsOfType<AutoFishCollectorUpgrades>(true)) {
    add(
        "upgrade." + c->CapacityUpgradePrefsKey(), {c->CapacityUpgradePrefsKey()},
        [c] { return c->CapacityLevel(); },
        [c](int before, int now) { return c->CapacitySpent(before, now); });
    add(
        "upgrade." + c->TimeUpgradePrefsKey(), {c->TimeUpgradePrefsKey()},
        [c] { return c->TimeLevel(); },
        [c](int before, int now) { return c->TimeSpent(before, now); });
  }
  PrefsChanged().Add(this, &Ledger::OnStored);
}

// Without this the event would go on calling a destroyed ledger.
void Ledger::OnDestroy() { PrefsChanged().Remove(this, &Ledger::OnStored); }

// After the first frame's starts, which restore what the save holds.
void Ledger::LateUpdate() {
  if (!opened_) Open();
}

void Ledger::OnStored(std::string_view key) {
  // Values written while the scene restores itself are not income, so nothing is posted before
  // Open has set each account's starting value.
  if (!opened_) return;
  // One key may serve several accounts, and one account may have several keys, as the pads do.
  // Posting an account again is harmless, since its change is then 0.
  for (Account& account : accounts_)
    for (const std::string& stored : account.storeKeys)
      if (stored == key) Post(account, account.read());
}

// On the first frame, when the scene has restored what the save holds: the state is checked
// against the ledger as the last run left them, then the ledger carries on from the state.
void Ledger::Open() {
  opened_ = true;
  // Must come before the loop below, which overwrites the balances that show what went wrong since
  // the last run.
  CheckAndLog();
  for (Account& account : accounts_) {
    // A difference found at opening is taken over here without being added to the in or out
    // totals.
    account.last = account.read();
    // Opened here, or told above: it goes on from the state.
    if (!Prefs::HasKey(account.balanceKey) || Prefs::GetInt(account.balanceKey) != account.last)
      Prefs::SetInt(account.balanceKey, account.last);
    // Every key made now, so that counting later makes none (a frame at work allocates nothing).
    for (const std::string* flow : {&account.inKey, &account.outKey})
      if (!Prefs::HasKey(*flow)) Prefs::SetInt(*flow, 0);
  }
  if (!Prefs::HasKey(kUpgradesSpent)) Prefs::SetInt(kUpgradesSpent, 0);
}

// From 5 to 8 adds 3 to the in total; from 8 to 6 then adds 2 to the out total. The totals
// therefore keep both movements where the balance shows only a gain of 1.
void Ledger::Post(Account& account, int now) {
  const int change = now - account.last;
  if (change == 0) return;
  const std::string& flow = change > 0 ? account.inKey : account.outKey;
  Prefs::SetInt(flow, Prefs::GetInt(flow, 0) + std::abs(change));
  Prefs::SetInt(account.balanceKey, now);
  // The cost is worked out from the old level, so account.last may be updated only after this.
  if (account.spent && change > 0)
    Prefs::SetInt(kUpgradesSpent, Prefs::GetInt(kUpgradesSpent, 0) +
                                      static_cast<int>(account.spent(account.last, now)));
  account.last = now;
}

// The flow carries its own dot: "pile." and ".out" add up the out totals of all the piles.
int Ledger::SumOf(const char* prefix, const char* flow) const {
  int sum = 0;
  for (const Account& account : accounts_)
    if (account.name.starts_with(prefix)) sum += Counted(account.name + flow);
  return sum;
}

std::vector<std::string> Ledger::Check() const {
  std::vector<std::string> found;
  for (const Account& account : accounts_) {
    if (!Prefs::HasKey(account.balanceKey)) continue;  // not opened yet
    const int carried = Prefs::GetInt(account.balanceKey, 0), now = account.read();
    if (carried != now)
      found.push_back(account.name + ": the state holds " + std::to_string(now) +
                      ", the ledger carried " + std::to_string(carried));
  }
  for (const Account& account : accounts_) {
    if (!account.name.starts_with("pile.")) continue;
    // The five characters cut off are "pile.", which leaves the kind that names the matching
    // backpack account. Both halves of a move must be stored before Check runs, or fish on their
    // way show up as a difference.
    const std::string kind = account.name.substr(5);
    const int left = Counted("backpack." + kind + ".out"), reached = Counted(account.name + ".in");
    if (left != reached)
      found.push_back(kind + ": " + std::to_string(left) + " left the backpack, " +
                      std::to_string(reached) + " reached a station");
  }
  // Each fish off a station's pile is one dish; the special chefs make at most their dishes per
  // fish of what left the backpack for them.
  int special = 0;
  for (const auto& [kind, dishes] : specialKinds_)
    special += Counted("backpack." + kind + ".out") * dishes;
  // With 10 dishes cooked at the stations and 3 fish handed to a special chef at 2 dishes each,
  // anything from 10 to 16 plated dishes agrees.
  if (const int cooked = SumOf("pile.", ".out"), plated = Counted("plates.in");
      plated < cooked || plated > cooked + special)
    found.push_back("dishes: " + std::to_string(cooked) + " cooked at the stations and " +
                    std::to_string(special) + " at most at the special chefs, " +
                    std::to_string(plated) + " put on plates");
  const int spent = Counted("money.out"), pads = Counted("pads.out");
  const int upgrades = Prefs::GetInt(kUpgradesSpent, 0);
  // This must match exactly: a pad payment or upgrade has to lower the money by the same amount
  // that its own account records.
  if (spent != pads + upgrades)
    found.push_back("money: " + std::to_string(spent) + " spent, " + std::to_string(pads) +
                    " on pads and " + std::to_string(upgrades) + " on upgrades");
  // Only a shortfall is reported, so money that came in from elsewhere than bills does not count
  // as a disagreement.
  if (const int collected = Counted("bills.out"); collected * kBillValue > Counted("money.in"))
    found.push_back("money: " + std::to_string(collected) + " bills collected, only " +
                    std::to_string(Counted("money.in")) + " earned");
  return found;
}

bool Ledger::CheckAndLog() {
  const std::vector<std::string> found = Check();
  for (const std::string& line : found)
    if (std::find(told_.begin(), told_.end(), line) == told_.end()) {
      Log("LEDGER: " + line);
      told_.push_back(line);
    }
  return found.empty();
}
