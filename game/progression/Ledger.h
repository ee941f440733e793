// The ledger of the economy: for each stored account of fish, dishes and money (the backpack's
// fish of each kind, each station's pile, the plates with food, the bills on the pile, the
// money, the pads' prices left, the upgrades bought at the stand and at the collectors) what came
// in and what went out, kept in the store under "Ledger." keys. It counts at each write of an
// account's stored value through Prefs, so each count is written with the change it counts (two
// changes in one frame, a dish served and one eaten, are two counts) and a killed process keeps the
// ledger and the state together.
//
// Check() says where the state disagrees with it: an account whose value is not the balance the
// ledger carried (something made, lost or counted twice across a restart), fish that left the
// backpack but never reached a station, dishes cooked but never put on a plate, money spent that
// is neither a pad's price nor an upgrade's. A ledger that starts on a save without one opens
// its accounts at what the save holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class UpgradePanelUIManager;

class Ledger : public engine::Component {
 public:
  // What a flow counted since the ledger opened ("backpack.Sardine.in", "money.out").
  int Counted(const std::string& flow) const;
  // Each disagreement as a line; none when the state and the ledger agree.
  std::vector<std::string> Check() const;
  // Checks, logs each disagreement once ("LEDGER: ..."), and returns whether all agree.
  bool CheckAndLog();
  // Every disagreement logged so far, the first start's among them.
  const std::vector<std::string>& told() const { return told_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Account {
    std::string name;
    std::vector<std::string> storeKeys;  // the keys its value is kept under
    std::function<int()> read;
    // For an upgrade: what the purchases from one stored level to another cost.
    std::function<long long(int before, int now)> spent;
    std::string balanceKey, inKey, outKey;
    int last = 0;
  };
  void LateUpdate() override;
  // A stored value changed: the accounts kept under its key post the change.
  void OnStored(std::string_view key);
  void Open();
  void Post(Account& account, int now);
  int SumOf(const char* prefix, const char* flow) const;

  std::vector<Account> accounts_;
  // The special chefs' kinds and the dishes one fish of each makes. Their piles are not stored
  // (a kill loses them), so their dishes are bounded by the fish they were handed, not equal.
  std::vector<std::pair<std::string, int>> specialKinds_;
  UpgradePanelUIManager* upgrades_ = nullptr;
  bool opened_ = false;
  std::vector<std::string> told_;  // disagreements already logged
};
