// One stored preference: an int, a float or a string. Each key holds exactly one kind, and a
// read of another kind gives the caller's default.
#pragma once

#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

}  // namespace engine
