// The collider tags that the scenes give and the game tests, spelled as the scene files have
// them.
#pragma once

#include <string_view>

namespace Tags {

inline constexpr std::string_view Player = "Player";  // the player's colliders
inline constexpr std::string_view Water = "Water";    // water surfaces: swimming, fish probes
inline constexpr std::string_view Catachable = "catachable";            // fish
inline constexpr std::string_view FlemingoStation = "FlemingoStation";  // flamingo stations
inline constexpr std::string_view Wood = "Wood";  // boards underfoot (the pier): wooden steps

}  // namespace Tags
