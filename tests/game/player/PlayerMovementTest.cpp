/*
 * Plays the Player template in small scenes of land and sea and checks walking, falling, swimming,
 * diving and the switch to riding. WriteScene writes a scene to a temporary file, a PlayerWorld
 * loads it, and Cleanup deletes the file when the test ends. Tests steer with HoldDrag and Lift or
 * raise the events themselves, then step frames and read the state objects. Many expected values
 * are for one exact frame, so the number of frames played before a check matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameUIPanelsManager.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerFlamingoState.h"
#include "tests/game/player/PlayerWorld.h"

using namespace engine;
using player_test::kStep;
using player_test::PlayerWorld;

namespace {

// The Player template on ground whose top is at y 0 (x < 10) beside a sea (x > 10), optionally
// standing on a thin ledge at `ledge` above the sea.
std::string WriteScene(const std::string& extra, vec3 player) {
  // The process id and this counter together keep the names apart, both between test processes
  // running side by side and between scenes written by one process.
  static int written = 0;
  auto path =
      std::filesystem::temp_directory_path() / ("shoreline-player-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(++written) + ".json");
  char place[96];
  std::snprintf(place, sizeof place, "[%g, %g, %g]", player.x, player.y, player.z);
  // The extra text is placed between two array entries, so it must be empty or end with a comma.
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before its path is returned.
  std::ofstream(path) << R"({"objects": [
    {"name": "Managers", "components": [{"type": "TimeManager"}]},
    {"name": "Land", "layer": 6, "position": [-10, -1, 0], "scale": [40, 2, 40],
     "components": [{"type": "BoxCollider"}]},
    {"name": "Sea", "tag": "Water", "layer": 4, "position": [30, -1, 0], "scale": [40, 2, 40],
     "components": [{"type": "BoxCollider"}]},)" +
                             extra + R"(
    {"template": "Player", "position": )" +
                             place + R"(}]})";
  return path.string();
}

// Declared before the PlayerWorld in each test, so it is destroyed after it and the file stays in
// place while the world lives.
struct Cleanup {
  std::string path;
  ~Cleanup() { std::filesystem::remove(path); }
};

// A panel that counts as open while it lives.
struct OpenPanel {
  bool IsPopup() const { return false; }
  bool IsActive() const { return open; }
  bool open = true;
  // The member initializer has already set open to true, so the manager sees an active panel here.
  OpenPanel() { GameUIPanelsManager::PanelUpdate(*this); }
  ~OpenPanel() {
    // Cleared before the update, so the manager sees the panel as closed before the object is
    // gone.
    open = false;
    GameUIPanelsManager::PanelUpdate(*this);
  }
};

// A ridable whose type the test sets freely, so the same class can stand for one the walker boards
// and one it does not. Its own transform serves as both seat and graphic.
class TestRidable : public Component, public IRidable {
 public:
  std::string_view RidableType() const override { return type; }
  Transform* SitPoint() const override { return &transform(); }
  Transform* Graphic() const override { return &transform(); }
  std::string type;
};

}  // namespace

TEST(PlayerMovementTest, AirborneTheFallSpeedGrowsByTwentyAFrameWhateverTheStepAndStopsOnLanding) {
  Cleanup scene{WriteScene("", {0, 40, 0})};
  PlayerWorld game(scene.path);
  PlayerWalkState& walk = game.Walk();
  game.Frames(1);
  EXPECT_EQ(walk.verticalVel, -20);
  // This frame lasts twice as long as the others, yet the speed still changes by 20 and not by 40.
  game.world.Frame(1.f / 30);
  EXPECT_EQ(walk.verticalVel, -40);
  game.Frames(1);
  EXPECT_EQ(walk.verticalVel, -60);
  // Long enough to fall the 40 units and come to rest, which sets the speed back to 0.
  game.Frames(120);
  EXPECT_EQ(walk.verticalVel, 0);
  EXPECT_NEAR(game.Root().Position().y, 0, 0.03f);
  EXPECT_FALSE(game.Swimming());
}

TEST(PlayerMovementTest, BoughtSpeedAddsUpInTheStoreAndSpeedsTheWalkAtOnce) {
  Cleanup scene{WriteScene("", {0, 0, 0})};
  PlayerWorld game(scene.path);
  game.Player().AddExtraMoveSpeed(1.5f);
  game.Player().AddExtraMoveSpeed(0.5f);
  EXPECT_EQ(Prefs::GetFloat("ExtraSpeedPrefsKey"), 2.f);
  EXPECT_EQ(game.Player().ExtraMovementSpeed(), 2.f);

  game.HoldDrag(0, 1);
  // The first frames get the walk going, so that the single frame measured next is at full speed.
  game.Frames(10);
  float z = game.Root().Position().z;
  game.Frames(1);
  // A base speed of 5 plus the bought 2 makes 7 units a second, about 0.117 units in a 1/60 s
  // frame.
  EXPECT_NEAR(game.Root().Position().z - z, (5 + 2) * kStep, 1e-4f);
  game.Player().AddExtraMoveSpeed(1);
  z = game.Root().Position().z;
  game.Frames(1);
  EXPECT_NEAR(game.Root().Position().z - z, (5 + 3) * kStep, 1e-4f);
}

TEST(PlayerMovementTest, LiftingTheFingerStopsAtOnceAndTheModelKeepsItsFacing) {
  Cleanup scene{WriteScene("", {0, 0, 0})};
  PlayerWorld game(scene.path);
  Animator& anim = *game.Player().playerAnim;
  game.HoldDrag(-1, 0);
  // 40 frames give the model time to finish turning toward -x before its facing is compared.
  game.Frames(40);
  EXPECT_TRUE(anim.GetBool("IsRunning"));
  EXPECT_NEAR(glm::dot(game.Model().Forward(), vec3(-1, 0, 0)), 1, 1e-3f);

  game.Lift();
  game.Frames(1);
  const vec3 stopped = game.Root().Position();
  game.Frames(10);
  EXPECT_EQ(game.Root().Position(), stopped);
  EXPECT_FALSE(anim.GetBool("IsRunning"));
  EXPECT_NEAR(glm::dot(game.Model().Forward(), vec3(-1, 0, 0)), 1, 1e-3f);
  // The last direction is kept after the lift; only the running flag and the movement stop.
  EXPECT_EQ(game.Movement().dragDir, vec3(-1, 0, 0));

  // A drag of no strength stores itself but leaves the running flag as it was.
  InputManager& input = *game.world.FindObjectOfType<InputManager>();
  input.OnDragEvent.Raise(vec3(0, 0, 1), 0);
  EXPECT_FALSE(anim.GetBool("IsRunning"));
  // Set by hand to test the other half: a drag of no strength neither sets the flag nor clears it.
  anim.SetBool("IsRunning", true);
  input.OnDragEvent.Raise(vec3(0, 0, 1), 0);
  EXPECT_TRUE(anim.GetBool("IsRunning"));
  EXPECT_EQ(game.Movement().dragDir, vec3(0, 0, 1));
}

TEST(PlayerMovementTest, AnOpenPanelForbidsMovingEvenWhileWalking) {
  Cleanup scene{WriteScene("", {0, 0, 0})};
  PlayerWorld game(scene.path);
  game.Frames(1);
  EXPECT_TRUE(game.Player().CanMove());
  {
    // Lives only to the end of this block, where its destructor reports it closed and moving is
    // allowed again.
    OpenPanel panel;
    EXPECT_FALSE(game.Player().CanMove());
  }
  EXPECT_TRUE(game.Player().CanMove());
}

TEST(PlayerMovementTest, OnlyAFlamingoSwitchesTheWalkerToRidingButEveryRidableIsRemembered) {
  Cleanup scene{WriteScene("", {0, 0, 0})};
  PlayerWorld game(scene.path);
  GameObject& player = game.Root().gameObject();
  auto& riding = *player.GetComponent<PlayerFlamingoState>();
  auto& boat = game.world.CreateObject("Boat").AddComponent<TestRidable>();
  boat.type = "Boat";
  auto& flamingo = game.world.CreateObject("Flamingo").AddComponent<TestRidable>();
  flamingo.type = "Flamingo";
  game.Frames(1);

  game.Player().RidableActiveEvent.Raise(boat);
  EXPECT_EQ(game.Player().CurrentRidable.Get(), &boat);
  // The boat is stored as the current ridable, but its type does not take the player out of
  // walking.
  EXPECT_EQ(game.Movement().CurrentState(), &game.Walk());

  game.Player().RidableActiveEvent.Raise(flamingo);
  EXPECT_EQ(game.Player().CurrentRidable.Get(), &flamingo);
  EXPECT_EQ(game.Movement().CurrentState(), &riding);
  // The walking state no longer listens once it has been left.
  game.Movement().ChangeState(riding);
  game.Player().RidableActiveEvent.Raise(flamingo);
  EXPECT_EQ(game.Movement().CurrentState(), &riding);
}

TEST(PlayerMovementTest, OnlyAnEntryFromMoreThanOneUnitAboveTheWaterDives) {
  struct Case {
    float height;
    bool dives;
  } cases[] = {{0.99f, false}, {1.01f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    char ledge[200];
    std::snprintf(ledge, sizeof ledge,
                  R"({"name": "Ledge", "layer": 6, "position": [20, %g, 0], "scale": [4, 0.1, 4],
                      "components": [{"type": "BoxCollider"}]},)",
                  c.height - 0.05f);
    // The box is 0.1 thick and centred 0.05 below the wanted height, so its top, where the player
    // stands, is exactly at that height above the water's y 0.
    Cleanup scene{WriteScene(ledge, {20, c.height, 0})};
    PlayerWorld game(scene.path);
    game.Frames(5);
    // Standing on the ledge must keep the player out of the water, or the entry would not start
    // from the height under test.
    ASSERT_FALSE(game.Swimming());
    for (auto* box : game.world.FindObjectsOfType<BoxCollider>())
      if (box->gameObject().name() == "Ledge") box->SetEnabled(false);
    // One frame is enough to enter the water, so the height that decides the dive is still the
    // ledge's.
    game.Frames(1);
    ASSERT_TRUE(game.Swimming());
    EXPECT_EQ(game.Swim().IsDiving(), c.dives);
    // A dive blocks movement while it lasts, whereas a plain entry leaves the player free to move
    // at once.
    EXPECT_EQ(game.Movement().CanMove(), !c.dives);
  }
}

TEST(PlayerMovementTest, AFullBackpackSlowsTheSwimFromItsNextChange) {
  Cleanup scene{WriteScene("", {9, 0, 0})};
  PlayerWorld game(scene.path);
  Inventory& backpack = *game.Root().gameObject().GetComponent<Inventory>();
  backpack.Add("Tuna", backpack.CurrentCapacity());
  ASSERT_FALSE(backpack.HasSpace());
  game.HoldDrag(1, 0);
  // The shore is 1 unit away, about 12 frames at 5 units a second; the limit of 60 ends the loop
  // if the player never gets there.
  for (int i = 0; i < 60 && !game.Swimming(); ++i) game.Frames(1);
  ASSERT_TRUE(game.Swimming());
  PlayerSwimState& swim = game.Swim();
  EXPECT_EQ(swim.SwimSpeed(), swim.normalSwimSpeed) << "full, but nothing changed yet";
  // Taking one out is a change, but it leaves space, so the speed stays normal. Putting it back is
  // the change that finds the backpack full.
  backpack.Remove("Tuna", 1);
  EXPECT_EQ(swim.SwimSpeed(), swim.normalSwimSpeed);
  backpack.Add("Tuna", 1);
  EXPECT_EQ(swim.SwimSpeed(), swim.maxedSwimSpeed);

  float x = game.Root().Position().x;
  game.Frames(1);
  EXPECT_NEAR(game.Root().Position().x - x, swim.maxedSwimSpeed * kStep, 1e-4f)
      << "the bought walking speed does not apply";
}

TEST(PlayerMovementTest, TheModelSinksAndRisesOneStepAtEachFrameEndOverAQuarterSecond) {
  Cleanup scene{WriteScene("", {9, 0, 0})};
  PlayerWorld game(scene.path);
  struct Case {
    float dx;  // the drag that crosses the shore
    float from, to;
  } cases[] = {{1, 0, PlayerSwimState::kModelDepth}, {-1, PlayerSwimState::kModelDepth, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // Remembered before the drag, so the same loop can wait for the state to flip in either
    // direction.
    const bool swimming = game.Swimming();
    game.HoldDrag(c.dx, 0);
    for (int i = 0; i < 120 && game.Swimming() == swimming; ++i) game.Frames(1);
    ASSERT_NE(game.Swimming(), swimming);
    // The crossing frame has had its one step: a fifteenth of the way at 1/60 s frames.
    for (int step = 1; step <= 16; ++step) {
      // Step 3 expects 3 / 15, a fifth of the way. The cap at 15 makes the sixteenth check prove
      // that the model stays where it arrived.
      const float share = std::min(step, 15) / 15.f;
      EXPECT_NEAR(game.Model().LocalPosition().y, c.from + share * (c.to - c.from), 1e-5f)
          << "step " << step;
      // Played after the check, so that step 1 looks at the crossing frame itself.
      game.Frames(1);
    }
  }
}
