// Every key the game keeps in the preferences store, in one place and spelled as saved games
// have them: never change one, or players lose what it holds. Fixed keys are constants; keys
// made from an editor-set name are built by the functions below (the backpack's two keys and a
// rail's key are editor-set names as they stand).
#pragma once

#include <string>
#include <string_view>

namespace StoreKeys {

// Resources (int): money, the player's level, the level scene's number, the legacy cash.
inline constexpr std::string_view MoneyRecource = "MoneyRecource";
inline constexpr std::string_view LevelResource = "Level Resource";
inline constexpr std::string_view LevelNumber = "LN";
inline constexpr std::string_view PlayerMoney = "PlayerMoney";

// Settings (int 1/0): sound muted; the settings panel's two switches.
inline constexpr std::string_view AudioPlayer = "AudioPlayer";
inline constexpr std::string_view Vibrate = "Vibrate";
inline constexpr std::string_view Sound = "Sound";

// Notifications: the daily rotation of their texts (int; date text).
inline constexpr std::string_view NotificationOffset = "NotificationOffset";
inline constexpr std::string_view NotificationOffsetDate = "NotificationOffsetDate";

// The bought extra walking speed (float).
inline constexpr std::string_view ExtraSpeedPrefsKey = "ExtraSpeedPrefsKey";

// The cashier queue (JSON text) and the bills on the money pile (int).
inline constexpr std::string_view CustomerSpawner = "CustomerSpawner";
inline constexpr std::string_view MoneyStacker = "MoneyStacker";

// How often the harbour demo scene was started (int).
inline constexpr std::string_view DemoLaunches = "DemoLaunches";

inline std::string Joined(std::string_view head, std::string_view tail) {
  return std::string(head).append(tail);
}

// A collector's upgrades (int), under its shop's key.
inline std::string CollectorCapacity(std::string_view shopPrefsKey) {
  return Joined(shopPrefsKey, "CapacityUpgradePrefsKey");
}
inline std::string CollectorSpeed(std::string_view shopPrefsKey) {
  return Joined(shopPrefsKey, "SpeedUpgradePrefsKey");
}
// Fish waiting at the chef station of a kind of fish (int).
inline std::string ChefStation(std::string_view fishName) {
  return Joined("ChefStation", fishName);
}
// The dishes on a rail's plates that carry food (a JSON array of dish names), beside the
// rail's count of them, which is its editor-set key as it stands.
inline std::string RailDishes(std::string_view railName) { return Joined(railName, "Dishes"); }
// A pay pad's remaining price, and whether its station is unlocked (int).
inline std::string Unlocker(std::string_view unlockerName) {
  return Joined(unlockerName, "Unlocker");
}
inline std::string Shop(std::string_view shopName) { return Joined(shopName, "ShopPrefsKey"); }

// Where a stored value that cannot be restored is kept, as it was, before the next save
// replaces it.
inline std::string Unreadable(std::string_view key) { return Joined(key, ".unreadable"); }

}  // namespace StoreKeys
