// A long session of active play, headless: the restaurant level with every pond open, and a
// finger on the joystick that walks the player round the island for ever (through each pond,
// both gates, the kitchen and out to sea), catching fish all the way (the backpack never fills).
// Every minute of game time it prints that minute's frame time (median and mean, wall clock),
// the heap in use and the resident size, the colliders and the physics grid's cells, the fish
// caught so far and how far the farthest fish strayed outside its pond's area; at the end, the
// last minute against the first, and the last ten minutes' frame time against the first ten's.
// A session that stays flat keeps both within a few per cent.
//
//   LongSession [--minutes N] [--seed N]       (default: 60 minutes, seed 1)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include "bench/LevelBench.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "game/catching/FishBehavior.h"
#include "game/catching/PlayerFishCatcher.h"
#include "game/inventory/Inventory.h"
#include "game/player/PlayerData.h"

using namespace engine;
using bench_support::kStep;

namespace {

constexpr int kFramesPerMinute = 3600;
constexpr vec2 kScreen{720, 1280};
constexpr float kDragPixels = 150;  // the finger's reach from where it went down
constexpr float kArrived = 1.2f;    // metres from a waypoint
constexpr float kGiveUpAfter = 20;  // seconds on the way to one waypoint

// One lap of the island (x, z): the two plaza ponds, the west garden's through its gate, the
// east cove's, the kitchen through its back door, the beach and a swim at sea.
constexpr vec2 kRoute[] = {
    {0, -3},   {-5, 1},   {-7, 2.5f}, {-9, 1},    {-7, -0.5f}, {-5, 1},   {-10, 1},  {-13, 1},
    {-17, -4}, {-21, -7}, {-23, -10}, {-21, -13}, {-19, -10},  {-21, -7}, {-17, -4}, {-13, 1},
    {0, 1},    {5, 1},    {7, 2.5f},  {9, 1},     {7, -0.5f},  {10, 1},   {13, 1},   {17, -4},
    {21, -7},  {23, -10}, {21, -13},  {19, -10},  {17, -4},    {13, 1},   {3, 1},    {0, -3},
    {0, -8},   {-6, -9},  {6, -9},    {0, -8},    {0, -3},     {0, 6},    {0, 12},   {-4, 20},
    {-8, 26},  {0, 28},   {-4, 20},   {0, 12},    {0, 6},
};

double HeapMegabytes() {
#if defined(__GLIBC__)
  return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
#else
  return 0;
#endif
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Minute {
  double medianMs = 0, meanMs = 0, heapMb = 0, residentMb = 0;
};

// How far the farthest fish is outside its pond's area (x and z), 0 when all are inside.
float FarthestStray(World& world) {
  float farthest = 0;
  for (FishBehavior* fish : world.FindObjectsOfType<FishBehavior>()) {
    GameObject* area = fish->walkArea.Get();
    if (!area || fish->isCatched) continue;
    const vec3 centre = area->transform().Position(), size = area->transform().LocalScale();
    const vec3 at = fish->transform().Position();
    farthest = std::max(
        {farthest, std::abs(at.x - centre.x) - size.x / 2, std::abs(at.z - centre.z) - size.z / 2});
  }
  return farthest;
}

// Steers the player along the route with a finger held on the joystick.
class Finger {
 public:
  explicit Finger(InputSystem& input) : input_(input) {}

  void Steer(vec3 player) {
    const vec2 at{player.x, player.z};
    if (glm::distance(at, kRoute[next_]) < kArrived || onTheWay_ > kGiveUpAfter) {
      if (onTheWay_ > kGiveUpAfter) ++givenUp_;
      next_ = (next_ + 1) % std::size(kRoute);
      onTheWay_ = 0;
    }
    onTheWay_ += kStep;
    const vec2 toward = kRoute[next_] - at;
    const vec2 direction = glm::length(toward) > 1e-4f ? glm::normalize(toward) : vec2(0);
    using Type = InputEvent::Type;
    if (!down_) {
      input_.Push({.type = Type::FingerDown, .position = kScreen / 2.f, .id = 0});
      down_ = true;
      return;
    }
    input_.Push({.type = Type::FingerMove, .position = kScreen / 2.f + direction * kDragPixels});
  }
  int givenUp() const { return givenUp_; }

 private:
  InputSystem& input_;
  size_t next_ = 0;
  float onTheWay_ = 0;
  bool down_ = false;
  int givenUp_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  int minutes = 60;
  uint32_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--minutes"))
      minutes = std::max(1, std::atoi(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--seed"))
      seed = static_cast<uint32_t>(std::atol(argv[i + 1]));
  }
  Screen::SetSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
  bench_support::LevelBench level;
  level.store->SetInt("Level Resource", 4);  // every pond open and refilling
  if (!level.Load(-1, seed)) {               // the ponds stocked as the level has them
    std::fprintf(stderr, "Level1 does not load: %s\n",
                 level.world.Get<SceneManager>()->lastError().c_str());
    return 1;
  }
  World& world = level.world;
  world.Frame(kStep);
  level.TapToStart();
  GameObject& player = PlayerData::instance->gameObject();
  auto* catcher = player.GetComponentInChildren<PlayerFishCatcher>();
  if (!catcher) {
    std::fprintf(stderr, "the player carries no PlayerFishCatcher\n");
    return 1;
  }
  Inventory& backpack = *catcher->playerInventory;
  backpack.startCapacity = 1 << 30;

  Finger finger(*world.Get<InputSystem>());
  std::vector<double> frameMs(kFramesPerMinute);
  std::vector<Minute> log;
  std::printf(
      "minute  median ms  mean ms  heap MB  resident MB  colliders  grid cells  caught  "
      "farthest stray m\n");
  for (int minute = 1; minute <= minutes; ++minute) {
    float stray = 0;
    for (double& ms : frameMs) {
      finger.Steer(player.transform().Position());
      const auto begin = std::chrono::steady_clock::now();
      world.Frame(kStep);
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
               .count();
      stray = std::max(stray, FarthestStray(world));
    }
    Minute m;
    for (double ms : frameMs) m.meanMs += ms / kFramesPerMinute;
    std::nth_element(frameMs.begin(), frameMs.begin() + kFramesPerMinute / 2, frameMs.end());
    m.medianMs = frameMs[kFramesPerMinute / 2];
    m.heapMb = HeapMegabytes();
    m.residentMb = ResidentMegabytes();
    log.push_back(m);
    const Physics& physics = *world.Get<Physics>();
    std::printf("%6d  %9.4f  %7.4f  %7.2f  %11.2f  %9zu  %10zu  %6d  %16.2f\n", minute, m.medianMs,
                m.meanMs, m.heapMb, m.residentMb, physics.colliderCount(), physics.gridCellCount(),
                backpack.ItemsCount(), stray);
    std::fflush(stdout);
  }
  const Minute& first = log.front();
  const Minute& last = log.back();
  std::printf(
      "last minute against the first: frame time (median) %+.1f%%, heap %+.1f%%, "
      "resident %+.1f%%; waypoints given up: %d\n",
      100 * (last.medianMs / first.medianMs - 1), 100 * (last.heapMb / first.heapMb - 1),
      100 * (last.residentMb / first.residentMb - 1), finger.givenUp());
  // A minute's median moves by a tenth with the machine's other work: a trend shows better in
  // the mean over several minutes.
  const size_t span = std::max<size_t>(1, std::min<size_t>(10, log.size() / 2));
  auto meanMedian = [&](size_t from) {
    double sum = 0;
    for (size_t i = from; i < from + span; ++i) sum += log[i].medianMs;
    return sum / static_cast<double>(span);
  };
  const double early = meanMedian(0), late = meanMedian(log.size() - span);
  std::printf(
      "last %zu minutes against the first %zu: frame time (mean of medians) %.4f ms "
      "against %.4f ms, %+.1f%%\n",
      span, span, late, early, 100 * (late / early - 1));
  return 0;
}
