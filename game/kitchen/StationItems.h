// What a chef station puts out, each a copy of a catalogue template: a caught fish for its pile
// and a dish at its spawn point. The ordinary and the special chef make them alike.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "game/inventory/StackData.h"

namespace StationItems {

// A fish's flight onto a station's pile: its time and arc height.
inline constexpr float kPileFlight = 0.35f;
inline constexpr float kPileArc = 1;

// A copy of the caught `fishName` at `position`, as the stack item a pile holds; none, with a
// line naming `station`, when the catalogue has no such fish or it is not a stack item.
StackData* CaughtFish(const InventoryFishesAndFoodProvider& catalogue, std::string_view fishName,
                      engine::vec3 position, const std::string& station);
// A copy of `dish` at `spawn`, as its child, shown with its puff.
StackData* Dish(const engine::Template& dish, engine::Transform& spawn);

}  // namespace StationItems
