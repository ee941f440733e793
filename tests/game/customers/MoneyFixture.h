// A small money corner: the managers, a camera, a HUD with the money counter, a money pile of 2
// by 3 bills a layer with its collect zone, and a walker tagged "Player" that steps in and out.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/core/MoneyRecource.h"
#include "game/core/StoreKeys.h"
#include "game/customers/MoneyStacker.h"
#include "tests/support/TestGame.h"

namespace customers_test {

inline const std::string kMoneyCorner = std::string(testing_support::kManagers) + R"(,
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 12, -12], "rotation": [45, 0, 0],
   "components": [{"type": "Camera"}]},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
    {"name": "Counter", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1],
        "anchoredPosition": [100, -50], "sizeDelta": [60, 60]}},
      {"type": "UIText"},
      {"type": "MoneyResourceUI", "fields": {"moneyRecource": "MoneyRecource",
        "txtValue": "HUD/Counter", "moneyPrefab2D": "customers/MoneyIcon",
        "moneyTargets": "HUD/Counter", "canvas": "HUD"}}]}]},
  {"name": "Pile", "position": [2, 0, 3], "components": [
    {"type": "MoneyStacker", "fields": {"moneiesParent": "Pile/Bills", "stackSize": [2, 3],
      "stackOffset": [0.5, 0.1, 0.3], "m_CollectDelay": 0.1, "moneyObject": "customers/Bill",
      "collectParticle": "customers/CollectPuff", "moneyPrefab2D": "customers/MoneyIcon",
      "canvas": "HUD", "moneyTargets": "HUD/Counter", "value": "Pile/Label/Text",
      "collectCashAudio": "CollectCash", "anim": "Pile/Label"}},
    {"type": "MoneyStackerManager", "fields": {"moneyStacker": "Pile", "trigger": "Pile/Zone"}}],
   "children": [
    {"name": "Zone", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true,
      "size": [2, 1, 2]}}, {"type": "SimpleTrigger"}]},
    {"name": "Bills"},
    {"name": "Label", "components": [{"type": "AnimationPlayer", "fields": {
      "clips": ["customers/ValuePopUp"], "clip": "", "playAutomatically": false}}],
     "children": [{"name": "Text", "active": false, "components": [{"type": "TextMesh"}]}]}]},
  {"name": "Walker", "tag": "Player", "position": [-10, 0.5, 0], "components": [
    {"type": "SphereCollider", "fields": {"radius": 0.4}}, {"type": "KinematicBody"}]})";

// Money and the bills not yet paid out, in money: what no quit or crash may change.
inline int MoneyAndPile() {
  return MoneyRecource::Value + MoneyStacker::StackCount() * kBillValue;
}

struct MoneyCorner : testing_support::TestGame {
  explicit MoneyCorner(testing_support::GameSetup setup = {}) : TestGame(setup) {}

  // Loads the corner on a store that holds `bills` on the pile and `money` (none: empty).
  bool Open(int bills = 0, int money = 0) {
    if (bills) store->SetInt(StoreKeys::MoneyStacker, bills);
    if (money) store->SetInt(StoreKeys::MoneyRecource, money);
    return LoadObjects(kMoneyCorner);
  }
  MoneyStacker& Pile() { return Get<MoneyStacker>("Pile"); }
  // Into the collect zone, or back out of it; the physics step that notices comes with the
  // next frame.
  void StepIn() { Find("Walker").transform().SetPosition({2, 0.5f, 3}); }
  void StepOut() { Find("Walker").transform().SetPosition({-10, 0.5f, 0}); }
};

}  // namespace customers_test
