/*
 * Measures wall-clock seconds on the steady clock, from a start point fixed during static
 * initialisation.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

namespace {
const auto g_start = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

}  // namespace engine
