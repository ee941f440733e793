// Compares points within a tolerance, saying both when they differ.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace testing_support {

inline ::testing::AssertionResult Near(engine::vec3 actual, engine::vec3 expected,
                                       float tolerance = 1e-4f) {
  if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace testing_support
