// Path finding on a 200 x 200 grid of unit cells scattered with obstacles: paths of about 100
// units, target at most 1 ms each; and the agent walk of a crowd of customers per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/nav/NavGrid.h"

using namespace engine;

namespace {

// Walls of random length and crates scattered over a fifth of the floor.
NavGrid ClutteredFloor() {
  Random::InitState(5);
  NavGrid grid({0, 0, 0}, 200, 200, 1);
  for (int i = 0; i < 400; ++i) {
    int x = Random::Range(0, 200), z = Random::Range(0, 200);
    int w = Random::Range(1, 4), d = Random::Range(1, 4);
    if (i % 4 == 0) (i % 8 == 0 ? w : d) = Random::Range(10, 40);
    for (int dz = 0; dz < d; ++dz)
      for (int dx = 0; dx < w; ++dx) grid.SetWalkable(x + dx, z + dz, false);
  }
  return grid;
}

void BM_FindPath(benchmark::State& state) {
  NavGrid grid = ClutteredFloor();
  struct Trip {
    vec3 from, to;
  };
  std::vector<Trip> trips;
  for (int i = 0; i < 16; ++i) {
    float z = 20 + 10 * i;
    trips.push_back({{50, 0, z}, {150, 0, 200 - z}});  // about 100 units apart and more
  }
  std::vector<vec3> corners;
  size_t next = 0, complete = 0, cornerCount = 0;
  for (auto _ : state) {
    const Trip& trip = trips[next++ % trips.size()];
    complete += grid.FindPath(trip.from, trip.to, corners) == PathStatus::kComplete;
    cornerCount += corners.size();
  }
  state.counters["complete_share"] =
      static_cast<double>(complete) / static_cast<double>(state.iterations());
  state.counters["corners"] =
      static_cast<double>(cornerCount) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FindPath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
