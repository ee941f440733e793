// A pay pad (the shipped PayPad template) that sells a small chef station: its locked look holds
// the pad, its working look is an empty object. The shipped Player stands on a floor beside it
// and is put on and off the pad by hand. Frames are one physics step long (0.02 s), so every
// frame brings one stay report.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/CurrentLevel.h"
#include "game/core/MoneyRecource.h"
#include "game/player/PlayerData.h"
#include "game/progression/ChefStationManager.h"
#include "game/progression/StationUnlocker.h"
#include "tests/support/TestGame.h"

namespace progression_test {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr engine::vec3 kOnPad{0, 0, 0};
inline constexpr engine::vec3 kAway{0, 0, 6};

// The scene's objects: `padFields` and `stationFields` are extra fields of the pad's
// ChefStationUnlocker and of the station's ChefStationManager (JSON members, each with a
// leading comma), `extra` more root objects (each with a leading comma).
inline std::string PadScene(const std::string& padFields = "",
                            const std::string& stationFields = "", const std::string& extra = "") {
  return std::string(testing_support::kManagers) + R"(,
    {"name": "Floor", "layer": 6, "position": [0, -1, 0], "scale": [60, 2, 60],
     "components": [{"type": "BoxCollider"}]},
    {"template": "Player", "name": "Player", "position": [0, 0, 6]},
    {"name": "Station", "components": [{"type": "ChefStationManager", "fields": {
       "shopName": "Test", "unlockContent": "Station/Working", "lockedContent": "Station/Locked",
       "unlockingAudio": "StationUnlocked")" +
         stationFields + R"(}}],
     "children": [{"name": "Working", "active": false},
       {"name": "Locked", "children": [{"template": "level1/PayPad", "name": "Pad", "overrides": [
         {"component": "ChefStationUnlocker", "fields": {"unlockerName": "Test",
          "stationManager": "Station", "maxUnlockPrise": 100, "dicreaseRate": 10)" +
         padFields + R"(}}]}]}]})" + extra;
}

struct PadGame : testing_support::TestGame {
  explicit PadGame(engine::PrefsStore* store = nullptr)
      : TestGame({.step = kPhysicsStep, .store = store}) {}

  bool LoadPad(const std::string& objects = PadScene()) {
    if (!LoadObjects(objects)) return false;
    Frames(1);
    return true;
  }

  StationUnlocker& Pad() { return Get<StationUnlocker>("Station/Locked/Pad"); }
  ChefStationManager& Station() { return Get<ChefStationManager>("Station"); }
  engine::Transform& Player() { return PlayerData::instance->playerTransform->transform(); }
  bool Unlocking() { return PlayerData::instance->playerAnim->GetBool("IsUnlocking"); }
  bool Working() { return Find("Station/Working").activeSelf(); }
  bool LockedShown() { return Find("Station/Locked").activeSelf(); }

  void PutPlayer(engine::vec3 where) { Player().SetPosition(where); }
  // Every change of the money from now on, as the amount it went down by.
  void WatchPayments() {
    last = MoneyRecource::Value;
    MoneyRecource::RegisterChangeEvent(
        [this](int money) {
          paid.push_back(last - money);
          last = money;
        },
        &Find("Managers"));
  }
  // Puts the player on the pad with `money`, for long enough to pay the price of 100 and for
  // the coins to land.
  void BuyWith(int money) {
    MoneyRecource::Value = money;
    PutPlayer(kOnPad);
    Frames(30);
    UntilLanded();
  }
  // Frames until the coins in the air have landed (at most `limit`).
  void UntilLanded(int limit = 60) {
    for (int i = 0; i < limit && Pad().DropedItem > 0; ++i) Frames(1);
  }

  std::vector<int> paid;
  int last = 0;
};

}  // namespace progression_test
