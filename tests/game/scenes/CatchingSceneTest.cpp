// Catching in the restaurant level: a scripted finger taps the start panel away, walks the player
// into the first pond and chases its sardines until the backpack is full, every catch's bar in
// sight over its fish; and minutes of chasing through every pond keep each fish in its pond.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/catching/FishBehavior.h"
#include "game/catching/FishBoardLayout.h"
#include "game/catching/FishSpawner.h"
#include "game/catching/FishUIManager.h"
#include "game/catching/PlayerFishCatcher.h"
#include "tests/game/player/PlayerWorld.h"

using namespace engine;
using player_test::PlayerWorld;

namespace {

struct CatchingSceneTest : ::testing::Test {
  // Plays frames until `done` holds, at most `limit` of them; false if it never did.
  template <class F>
  bool PlayUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) game.Frames(1);
    return done();
  }
  // Keeps the finger down and points the drag from the player toward `target`.
  void AimAt(vec3 target) {
    vec3 way = target - game.Root().Position();
    vec2 flat =
        glm::length(vec2(way.x, way.z)) > 0.01f ? glm::normalize(vec2(way.x, way.z)) : vec2(0);
    const int x = Screen::width() / 2, y = Screen::height() / 2;
    game.Script("1 move " + std::to_string(x + static_cast<int>(flat.x * 200)) + " " +
                std::to_string(y + static_cast<int>(flat.y * 200)));
  }
  // Taps the start panel away, then puts a finger down in the middle, ready to drag.
  void StartAndPutAFingerDown() {
    game.Frames(10);
    game.Script("1 down 360 400\n3 up");  // the start panel holds the player until a tap
    game.Frames(20);
    game.HoldDrag(0, 0);
    game.Frames(2);
  }
  FishSpawner& Pond1() {
    for (FishSpawner* spawner : game.world.FindObjectsOfType<FishSpawner>())
      if (spawner->transform().Parent()->gameObject().name() == "Pond1") return *spawner;
    throw std::runtime_error("Level1 has no spawner in Pond1");
  }
  vec3 NearestFish(FishSpawner& pond) {
    vec3 best = pond.transform().Position();
    float nearest = 1e9f;
    for (const auto& fish : pond.spawnedFishs)
      if (fish && glm::distance(fish->transform().Position(), game.Root().Position()) < nearest) {
        nearest = glm::distance(fish->transform().Position(), game.Root().Position());
        best = fish->transform().Position();
      }
    return best;
  }

  // The progress bars shown now, each as the screen rectangle it takes, with its fish's point
  // on the screen.
  struct Bar {
    Rect rect;
    vec2 fish;
  };
  std::vector<Bar> ShownBars() {
    std::vector<Bar> bars;
    const Camera& camera = *Camera::main();
    for (FishUIManager* board : game.world.FindObjectsOfType<FishUIManager>()) {
      if (!board->catchProgressContent || !board->catchProgressContent->activeInHierarchy())
        continue;
      const Transform& bar = board->catchProgressContent->transform();
      const vec2 size = bar.gameObject().GetComponent<RectTransform>()->sizeDelta * 0.5f;
      Rect r{vec2(std::numeric_limits<float>::max()), vec2(std::numeric_limits<float>::lowest())};
      for (vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)}) {
        vec2 p(camera.WorldToScreenPoint(bar.TransformPoint(vec3(corner * size, 0))));
        r = {glm::min(r.min, p), glm::max(r.max, p)};
      }
      bars.push_back({r, vec2(camera.WorldToScreenPoint(board->transform().Parent()->Position()))});
    }
    return bars;
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }

  PlayerWorld game{"Level1"};
};

TEST_F(CatchingSceneTest, ThePlayerSwimsAfterTheSardinesOfThePondUntilTheBackpackIsFull) {
  ASSERT_TRUE(game.loaded);
  auto* catcher = game.Root().gameObject().GetComponentInChildren<PlayerFishCatcher>();
  ASSERT_NE(catcher, nullptr) << "the player template places the PlayerCatcher";
  Inventory& backpack = *catcher->playerInventory;
  StartAndPutAFingerDown();
  FishSpawner& pond = Pond1();
  ASSERT_TRUE(PlayUntil(
      [&] {
        AimAt(pond.transform().Position());
        return game.Swimming();
      },
      600))
      << "the player walks into the pond";

  // Every bar shown stays above its own fish, clear of the player and of the other bars.
  const int capacity = backpack.CurrentCapacity();
  int framesWithTwoBars = 0;
  ASSERT_TRUE(PlayUntil(
      [&] {
        AimAt(NearestFish(pond));
        const std::vector<Bar> bars = ShownBars();
        const Rect player = FishBoardLayout::PlayerOnScreen(*Camera::main());
        framesWithTwoBars += bars.size() >= 2;
        for (size_t i = 0; i < bars.size(); ++i) {
          const Bar& bar = bars[i];
          EXPECT_FALSE(Overlap(bar.rect, player)) << "a bar over the player";
          EXPECT_GT(bar.rect.min.y, bar.fish.y) << "a bar below its fish";
          // Over the fish: its span reaches the fish's point (give or take the perspective
          // between the fish and the board a metre over it).
          EXPECT_TRUE(bar.rect.min.x - 10 <= bar.fish.x && bar.fish.x <= bar.rect.max.x + 10)
              << "a bar away from its fish";
          for (size_t j = i + 1; j < bars.size(); ++j)
            EXPECT_FALSE(Overlap(bar.rect, bars[j].rect)) << "two bars over each other";
        }
        return backpack.ItemsCount() >= capacity || HasFailure();
      },
      60 * 90))
      << "caught " << backpack.ItemsCount() << " of " << capacity;
  ASSERT_FALSE(HasFailure());
  EXPECT_GT(framesWithTwoBars, 0) << "two catches at once, as the limit allows";
  game.Lift();
  game.Frames(180);  // catches still running complete; no new one starts
  EXPECT_GE(backpack.ItemsCount(), capacity);
  EXPECT_LE(backpack.ItemsCount(), capacity + catcher->catchLimit - 1);
  EXPECT_EQ(backpack.GetItemAmount("Sardine"), backpack.ItemsCount());
  EXPECT_TRUE(catcher->catchingCatchables.empty());
}

// How far the fish is from its pond: outside its area (x and z), or off its swimming depth by
// more than half a metre; 0 when it is where it belongs.
float Stray(const FishBehavior& fish) {
  const Transform& area = fish.walkArea->transform();
  const vec3 at = fish.transform().Position(), centre = area.Position();
  const vec3 half = 0.5f * area.LocalScale();
  return std::max({0.f, std::abs(at.x - centre.x) - half.x, std::abs(at.z - centre.z) - half.z,
                   std::abs(at.y - (centre.y + fish.swimHight)) - 0.5f});
}

TEST(FishSessionTest, MinutesOfChasingThroughEveryPondKeepEachFishInItsPond) {
  auto store = PrefsStore::InMemory();
  store->SetInt("Level Resource", 6);  // every pond stocked and refilling, the rarer fish too
  Random::InitState(1);
  PlayerWorld game("Level1", store.get());
  ASSERT_TRUE(game.loaded);
  auto* catcher = game.Root().gameObject().GetComponentInChildren<PlayerFishCatcher>();
  ASSERT_NE(catcher, nullptr);
  catcher->playerInventory->startCapacity = 1 << 30;  // it never fills
  game.Frames(10);
  game.Script("1 down 360 400\n3 up");  // past the start panel
  game.Frames(20);

  // The player swims laps round each spawner in turn, half a minute each, twice round: the four
  // ponds', the sea area's and the rarer fish's, in the sea area and beside a pond's own.
  const auto ponds = game.world.FindObjectsOfType<FishSpawner>();
  ASSERT_EQ(ponds.size(), 7u);
  constexpr int kFramesPerPond = 60 * 30;
  const int rounds = 2 * kFramesPerPond * static_cast<int>(ponds.size());
  float worst = 0;
  int chased = 0;
  for (int frame = 0; frame < rounds; ++frame) {
    const FishSpawner& pond = *ponds[frame / kFramesPerPond % ponds.size()];
    const float angle = frame * game.step * 2 * std::numbers::pi_v<float> / 6;  // a lap in 6 s
    const vec3 centre = pond.transform().Position();
    game.Root().SetPosition({centre.x + 2 * std::cos(angle), 0, centre.z + 1.5f * std::sin(angle)});
    game.Frames(1);
    for (const FishSpawner* spawner : ponds)
      for (const auto& catchable : spawner->spawnedFishs) {
        const FishBehavior& fish = *catchable->GetComponent<FishBehavior>();
        worst = std::max(worst, Stray(fish));
        chased += fish.GettingChase;
      }
  }
  EXPECT_EQ(worst, 0) << "the farthest a fish strayed from its pond, in metres";
  EXPECT_GT(catcher->playerInventory->ItemsCount(), 50) << "the player caught all along";
  EXPECT_GT(chased, 60 * 60) << "fish fled for a minute in all";
}

// The count goes up when a catch completes; it pops when the fish lands in the backpack, the
// end of its flight: the fish's own entry and the backpack's count, no other entry.
TEST_F(CatchingSceneTest, TheCountsPopWhenTheCaughtFishLandsInTheBackpack) {
  ASSERT_TRUE(game.loaded);
  Inventory& backpack =
      *game.Root().gameObject().GetComponentInChildren<PlayerFishCatcher>()->playerInventory;
  auto popping = [&](const char* path) {
    return game.Get<AnimationPlayer>(path).IsPlaying("CountPop");
  };
  StartAndPutAFingerDown();
  FishSpawner& pond = Pond1();
  ASSERT_TRUE(PlayUntil(
      [&] {
        AimAt(NearestFish(pond));
        return backpack.ItemsCount() > 0;
      },
      60 * 30));
  EXPECT_FALSE(popping("InventoryHUD/Entries/Sardine/Amount")) << "the fish is still flying";
  ASSERT_TRUE(PlayUntil([&] { return popping("InventoryHUD/Entries/Sardine/Amount"); }, 40));
  EXPECT_TRUE(popping("InventoryHUD/Capacity/Label"));
  EXPECT_FALSE(game.Find("InventoryHUD/Entries/Mackerel").activeInHierarchy() &&
               popping("InventoryHUD/Entries/Mackerel/Amount"));
}

}  // namespace
