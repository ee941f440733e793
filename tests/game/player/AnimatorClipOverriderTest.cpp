/*
 * Checks swapping an animator's clips by name while its state graph stays the same. Each clip
 * holds the arm at its own height, so after a few frames the arm's y tells which clip is playing.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/player/AnimatorClipOverrider.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace anim_test;

namespace {

// The parameter's spelling has to match the name passed to SetBool in the tests.
const char* kGraph = R"({"parameters": [{"name": "IsSwiming", "type": "bool"}],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Swim", "clip": "Swim"}],
  "transitions": [{"from": "Idle", "to": "Swim", "when": ["IsSwiming"]}]})";

// A single key at time 0 keeps the height constant for the whole clip, so the moment of sampling
// does not matter.
std::shared_ptr<const AnimationClip> ArmAt(float y, const char* name) {
  char json[120];
  std::snprintf(json, sizeof json,
                R"({"length": 1, "tracks": {"Arm": {"position": {"y": [[0, %g]]}}}})", y);
  return Clip(json, name);
}

struct AnimatorClipOverriderTest : AnimTest {
  GameObject& player = world.CreateObject("Player");
  GameObject& arm = world.CreateObject("Arm");
  std::shared_ptr<const AnimationClip> idle = ArmAt(1, "Idle"), swim = ArmAt(2, "Swim");
  // Built last, because it uses the player, the arm and both clips, and members are initialized in
  // the order of their declaration.
  Animator& animator = [this]() -> Animator& {
    arm.transform().SetParent(&player.transform());
    Animator& a = player.AddComponent<Animator>();
    a.SetController(Controller(kGraph, {idle, swim}));
    return a;
  }();
  float ArmY() const { return arm.transform().LocalPosition().y; }
};

TEST_F(AnimatorClipOverriderTest, SwapsAClipByTheBaseClipsNameAndKeepsTheGraph) {
  AnimatorClipOverrider overrider(animator);
  // There is an entry for each base clip from the start, but Get gives null until one is swapped.
  EXPECT_EQ(overrider.clipOverrides.size(), 2u);
  EXPECT_EQ(overrider.Get("Swim"), nullptr) << "nothing swapped yet";

  auto crawl = ArmAt(7, "Crawl");
  overrider.Set("Swim", crawl);
  overrider.Set("Dive", ArmAt(9, "Dive"));  // no such base clip: nothing changes
  EXPECT_EQ(overrider.Get("Swim"), crawl);
  EXPECT_EQ(overrider.Get("Dive"), nullptr);
  EXPECT_EQ(animator.overrideController(), overrider.animatorOverrideController);

  Frames(1);
  EXPECT_FLOAT_EQ(ArmY(), 1) << "Idle plays its own clip";
  animator.SetBool("IsSwiming", true);
  Frames(2);
  EXPECT_FLOAT_EQ(ArmY(), 7) << "Swim plays the swapped clip";
}

TEST_F(AnimatorClipOverriderTest, SwapsMadeBeforeStayUnderANewOverrider) {
  auto crawl = ArmAt(7, "Crawl");
  AnimatorClipOverrider first(animator);
  first.Set("Swim", crawl);
  AnimatorClipOverrider second(animator);
  EXPECT_EQ(second.Get("Swim"), crawl);
  // The second overrider adds its own swap on top; both must play, 3 for Idle and 7 for Swim.
  second.Set("Idle", ArmAt(3, "Float"));
  Frames(1);
  EXPECT_FLOAT_EQ(ArmY(), 3);
  animator.SetBool("IsSwiming", true);
  Frames(2);
  EXPECT_FLOAT_EQ(ArmY(), 7);
}

}  // namespace
