// Level1's tutorial steps by their objects' names, which are their keys in the store
// (tools/level/tutorial.py), for tests of a player who has been through the tutorial: with them
// finished the chain holds nothing back. The scene test of the tutorial checks the list.
#pragma once

#include <array>

#include "engine/prefs/PrefsStore.h"

namespace testing_support {

inline constexpr std::array kLevelTutorialSteps{
    "TutorialCatchFish",    "TutorialDeliverFish", "TutorialServeCustomers", "TutorialCheckOut",
    "TutorialCollectMoney", "TutorialUnlockChef",  "TutorialUpgrade",        "TutorialRareFish"};

inline void FinishTutorial(engine::PrefsStore& store) {
  for (const char* step : kLevelTutorialSteps) store.SetInt(step, 1);
}

}  // namespace testing_support
