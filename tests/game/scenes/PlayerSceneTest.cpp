// The player in the level: scripted drags walk, swim and dive as a player would see it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/CameraManager.h"
#include "game/player/DiveBoard.h"
#include "tests/game/player/PlayerWorld.h"

using namespace engine;
using player_test::kStep;
using player_test::PlayerWorld;

namespace {

// Where the scene puts things: the player's start on land with the sea ahead (+z), and the
// diving board's base, whose tip points +z over open sea.
struct Layout {
  const char* scene;
  vec3 start;
  vec3 boardBase;
};
const Layout kLevel{"Level1", {0, 0, -3}, {14, 2, 36}};

// The level opens on its start panel: the first tap closes it and starts nothing else.
void TapToStart(PlayerWorld& game) {
  game.Frames(2);
  const vec3 start = game.Root().Position();
  game.Script("1 down 360 640\n2 up 360 640");
  game.Frames(4);
  EXPECT_EQ(game.Root().Position(), start);
  EXPECT_TRUE(game.Player().CanMove()) << "no panel is open any more";
}

struct PlayerSceneTest : ::testing::Test {
  PlayerSceneTest() { TapToStart(game); }

  // Plays frames until `done` holds, at most `limit` of them; false if it never did.
  template <class F>
  bool PlayUntil(F done, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      game.Frames(1);
    }
    return done();
  }
  vec3 Position() const { return game.Root().Position(); }

  PlayerWorld game{kLevel.scene};
};

TEST_F(PlayerSceneTest, ADragWalksTheDragsWayAtWalkingSpeedAndLiftingTheFingerStops) {
  ASSERT_TRUE(game.loaded);
  EXPECT_NEAR(glm::distance(Position(), kLevel.start), 0, 0.05f);
  const float speed = game.Walk().moveSpeed;
  struct Case {
    float dx, dy;
    vec3 way;
  } cases[] = {{0, -1, {0, 0, -1}}, {-1, 0, {-1, 0, 0}}, {0, 1, {0, 0, 1}}, {1, 0, {1, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "way " << c.way.x << "," << c.way.z);
    game.HoldDrag(c.dx, c.dy);
    game.Frames(5);
    const vec3 from = Position();
    game.Frames(20);
    EXPECT_NEAR(glm::distance(Position() - from, c.way * speed * 20.f * kStep), 0, 1e-3f);
    EXPECT_TRUE(game.Player().playerAnim->IsInState("Run"));
    game.Lift();
    game.Frames(1);
    const vec3 stopped = Position();
    game.Frames(20);
    EXPECT_EQ(Position(), stopped);
    EXPECT_TRUE(game.Player().playerAnim->IsInState("Idle"));
  }
  // Round the square and back at the start; the camera rig catches up with the player.
  EXPECT_NEAR(glm::distance(Position(), kLevel.start), 0, 0.01f);
  game.Frames(120);
  EXPECT_NEAR(glm::distance(CameraManager::instance->transform().Position(), Position()), 0, 0.05f);
}

TEST_F(PlayerSceneTest, WalkingIntoTheSeaSwimsLowAndBackOnTheBeachWalksAgain) {
  ASSERT_TRUE(game.loaded);
  TrailRenderer& trail = *game.Swim().swimTrail;
  game.HoldDrag(0, 1);
  ASSERT_TRUE(PlayUntil([&] { return game.Swimming(); }));
  EXPECT_FALSE(game.Swim().IsDiving()) << "the sea is level with the beach";
  EXPECT_TRUE(trail.emitting);
  game.Frames(16);  // the model sinks over a quarter of a second
  EXPECT_FLOAT_EQ(game.Model().LocalPosition().y, -1.2f);
  EXPECT_TRUE(game.Player().playerAnim->GetBool("IsSwiming"));
  EXPECT_TRUE(game.Player().playerAnim->IsInState("Swim"));
  const float swimFrom = Position().z;
  game.Frames(30);
  EXPECT_NEAR(Position().z - swimFrom, game.Swim().normalSwimSpeed * 30 * kStep, 1e-3f);
  EXPECT_NEAR(Position().y, 0, 0.03f);

  game.HoldDrag(0, -1);
  ASSERT_TRUE(PlayUntil([&] { return !game.Swimming(); }));
  EXPECT_FALSE(trail.emitting);
  EXPECT_FALSE(game.Player().playerAnim->GetBool("IsSwiming"));
  game.Frames(16);
  EXPECT_FLOAT_EQ(game.Model().LocalPosition().y, 0);
}

TEST_F(PlayerSceneTest, WalkingOffTheBoardDivesTwelveAheadToTheSurfaceWithoutSteering) {
  ASSERT_TRUE(game.loaded);
  game.Root().SetPosition(kLevel.boardBase + vec3(0, 0.05f, 0.5f));
  game.HoldDrag(0, 1);
  ASSERT_TRUE(PlayUntil([&] { return game.Swimming(); }, 120));
  ASSERT_TRUE(game.Swim().IsDiving());
  EXPECT_FALSE(game.Player().CanMove());
  EXPECT_TRUE(game.Swim().diveParticle->isPlaying());
  EXPECT_FALSE(game.Swim().swimTrail->emitting) << "no wake through the air";

  // Steering to the right meanwhile changes nothing of the arc.
  game.HoldDrag(1, 0);
  AnimationPlayer& board = *game.world.FindObjectOfType<DiveBoard>()->anim;
  bool bounced = false;
  int frames = 0;
  float highest = 0;
  while (game.Swim().IsDiving() && frames < 200) {
    game.Frames(1);
    ++frames;
    highest = std::max(highest, Position().y);
    bounced |= board.IsPlaying("Bounce");
    EXPECT_FLOAT_EQ(Position().x, kLevel.boardBase.x);
  }
  EXPECT_NEAR(frames, 1.2f / kStep, 1.5f) << "1.2 s and one frame";
  EXPECT_GT(highest, kLevel.boardBase.y + 3) << "an arc, up and down";
  const float tip = kLevel.boardBase.z + 3.5f;
  EXPECT_EQ(Position().y, 0);
  EXPECT_GT(Position().z, tip + 12);
  EXPECT_LT(Position().z, tip + 12 + 2 * game.Walk().moveSpeed * kStep);
  EXPECT_TRUE(game.Swim().waterSplash->isPlaying());
  EXPECT_TRUE(game.Swim().swimTrail->emitting);
  EXPECT_TRUE(bounced) << "the board bounces as the player leaves it";

  // From then on the player swims where the finger says.
  const vec3 landed = Position();
  game.Frames(10);
  EXPECT_NEAR(Position().x - landed.x, game.Swim().normalSwimSpeed * 10 * kStep, 1e-3f);
  EXPECT_TRUE(game.Swimming());
}

TEST(PlayerRestartTest, TheBoughtSpeedOutlivesARestart) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("shoreline-player-save-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    auto opened = PrefsStore::Open(folder);
    ASSERT_TRUE(opened.store) << opened.error;
    PlayerWorld game(kLevel.scene, opened.store.get());
    game.Frames(2);
    game.Player().AddExtraMoveSpeed(2.5f);
    game.Frames(1);  // the frame's end commits the write
    ASSERT_TRUE(opened.store->Flush()) << "on disk before the store closes";
  }
  {
    auto opened = PrefsStore::Open(folder);
    ASSERT_TRUE(opened.store) << opened.error;
    PlayerWorld game(kLevel.scene, opened.store.get());
    EXPECT_EQ(game.Player().ExtraMovementSpeed(), 2.5f);
    TapToStart(game);
    game.HoldDrag(1, 0);
    game.Frames(5);
    const float x = game.Root().Position().x;
    game.Frames(30);
    EXPECT_NEAR(game.Root().Position().x - x, (game.Walk().moveSpeed + 2.5f) * 30 * kStep, 1e-3f);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
