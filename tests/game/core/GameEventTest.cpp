/*
 * Checks that GameStartEvent fires once per loaded scene, drops its handlers with the scene, and
 * is bound by GameEventsManager before other components wake. Loading the level again stands for a
 * scene change.
 */
#include <gtest/gtest.h>

#include "engine/data/TypeRegistry.h"
#include "game/core/GameEventsManager.h"
#include "game/core/GameStartEvent.h"
#include "tests/support/TestGame.h"

using namespace engine;
using namespace testing_support;

namespace {

struct GameEventTest : GameTest {
  bool LoadLevel() { return LoadObjects(kManagers, "Level"); }
};

TEST_F(GameEventTest, TheStartEventFiresOncePerSceneAndAgainAfterAReload) {
  ASSERT_TRUE(LoadLevel());
  int first = 0, second = 0;
  GameStartEvent::Register([&] { ++first; });
  EXPECT_FALSE(GameStartEvent::IsActive());
  GameStartEvent::Invoke();
  // The second call must not reach the handler, so the count stays at 1.
  GameStartEvent::Invoke();
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(GameStartEvent::IsActive());

  ASSERT_TRUE(LoadLevel());
  EXPECT_FALSE(GameStartEvent::IsActive());
  GameStartEvent::Register([&] { ++second; });
  GameStartEvent::Invoke();
  GameStartEvent::Invoke();
  EXPECT_EQ(first, 1) << "the old scene's handler was dropped";
  EXPECT_EQ(second, 1);
}

// Notes, in its creation step, whether the events were bound already.
struct EarlyRiser : Component {
  // Static because the scene loader creates the component, and the test reads the result without
  // holding it.
  static inline bool sawEvents = false;

 protected:
  void Awake() override { sawEvents = GameEventsManager::FindEventByType<GameStartEvent>(); }
};

TEST_F(GameEventTest, TheEventsManagerWakesBeforeEveryOtherComponent) {
  // The type has to be registered before the load, which finds it by this name.
  TypeRegistry::RegisterComponent<EarlyRiser>("EarlyRiser");
  ASSERT_TRUE(LoadObjects(
      std::string(R"({"name": "Early", "components": [{"type": "EarlyRiser"}]}, )") + kManagers));
  // The component stands ahead of the managers in the scene text, so waking in that order would
  // leave this false.
  EXPECT_TRUE(EarlyRiser::sawEvents);
  // Lookup goes by exact class, so the base type of the events finds nothing.
  EXPECT_EQ(GameEventsManager::FindEventByType(typeid(GameEvent<>)), nullptr);
  EXPECT_EQ(GameEventsManager::Instance(), world.FindObjectOfType<GameEventsManager>());
}

}  // namespace
