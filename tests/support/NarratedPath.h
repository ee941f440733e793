// The player's path as the program's narrator tells it ("the player: swimming at (0.6, 0.0,
// 16.1)"): each change of how the player gets about, and where. Runs of the tour at different
// frame rates are compared by it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct PathLeg {
  std::string motion;  // "on foot", "swimming", "diving"
  float x = 0, y = 0, z = 0;
};

inline std::vector<PathLeg> NarratedPath(const std::string& output) {
  std::vector<PathLeg> path;
  std::istringstream lines(output);
  const std::string said = "the player: ";
  for (std::string line; std::getline(lines, line);) {
    size_t start = line.find(said), at = line.rfind(" at (");
    if (start == std::string::npos || at == std::string::npos || at < start) continue;
    PathLeg leg;
    leg.motion = line.substr(start + said.size(), at - start - said.size());
    if (std::sscanf(line.c_str() + at, " at (%f, %f, %f)", &leg.x, &leg.y, &leg.z) == 3)
      path.push_back(leg);
  }
  return path;
}

// The same changes in the same order, each within `metres` of the reference's place.
inline void ExpectSamePath(const std::vector<PathLeg>& path, const std::vector<PathLeg>& reference,
                           float metres) {
  ASSERT_EQ(path.size(), reference.size());
  for (size_t i = 0; i < path.size(); ++i) {
    const PathLeg &a = path[i], &b = reference[i];
    SCOPED_TRACE("leg " + std::to_string(i + 1) + ", " + b.motion);
    EXPECT_EQ(a.motion, b.motion);
    EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y, a.z - b.z), metres)
        << "at (" << a.x << ", " << a.y << ", " << a.z << ") instead of (" << b.x << ", " << b.y
        << ", " << b.z << ")";
  }
}

}  // namespace testing_support
