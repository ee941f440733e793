/*
 * Checks how a tutorial manager runs its steps in order, skips those already marked in the
 * preferences and marks each one as it ends. Chain builds a manager over fake steps that write
 * their start and end into one shared journal and wait until the test releases them. Tests set any
 * finished marks first, then build the chain and advance frames, comparing the journal, the
 * current step and the stored keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/support/TestGame.h"

using namespace engine;
using testing_support::GameTest;
using Lines = std::vector<std::string>;

namespace {

// A step that notes when it starts and ends when the test lets it.
struct NotingStep : TutorialBase {
  // Shared by all steps, so it shows their order, and it outlives a test, so the fixture clears
  // it.
  static inline Lines journal;
  bool release = false;
  Routine TutorialProcess() override {
    journal.push_back("start " + PrefsKey() + " at " + std::to_string(Time::frameCount()));
    while (!release) co_await EndOfFrame();
    // Reached only after a release; a step stopped while waiting leaves no end entry.
    journal.push_back("end " + PrefsKey());
  }
};

struct TutorialManagerTest : GameTest {
  TutorialManagerTest() { NotingStep::journal.clear(); }

  // A manager with steps below it, named as given; the names are their keys.
  TutorialManager& Chain(std::initializer_list<const char*> names) {
    GameObject& root = world.CreateObject("Tutorial");
    for (const char* name : names) {
      GameObject& step = world.CreateObject(name, &root.transform());
      steps.push_back(&step.AddComponent<NotingStep>());
    }
    return root.AddComponent<TutorialManager>();
  }
  void Finished(const char* key) { Prefs::SetInt(key, 1); }

  // Plain pointers to components the world owns, valid only while their scene is loaded. Further
  // calls of Chain append to the list.
  std::vector<NotingStep*> steps;
};

TEST_F(TutorialManagerTest, WithEveryStepFinishedTheChainPassesThroughInTheFirstFrame) {
  Finished("Catch");
  Finished("Deliver");
  TutorialManager& manager = Chain({"Catch", "Deliver"});
  Frames(1);
  EXPECT_EQ(manager.tutorials.size(), 2u);
  EXPECT_EQ(manager.Current(), nullptr);
  // Further frames show that no step starts late.
  Frames(3);
  EXPECT_TRUE(NotingStep::journal.empty());
}

TEST_F(TutorialManagerTest, ResumesAtTheFirstUnfinishedStepAndMarksEachAsItEnds) {
  Finished("Catch");
  Finished("Deliver");
  TutorialManager& manager = Chain({"Catch", "Deliver", "Serve", "Pay"});
  // The number of the frame that the next line is about to run.
  const uint64_t first = Time::frameCount() + 1;
  Frames(1);
  EXPECT_EQ(NotingStep::journal, (Lines{"start Serve at " + std::to_string(first)}));
  EXPECT_EQ(manager.Current(), steps[2]);

  steps[2]->release = true;
  // One frame covers the end of Serve, its mark and the start of Pay: if Serve began in frame 5,
  // Pay begins in 6.
  Frames(1);
  EXPECT_EQ(Prefs::GetInt("Serve"), 1);
  EXPECT_EQ(NotingStep::journal.back(), "start Pay at " + std::to_string(first + 1));
  // Pay is running by now, yet its key is written only when it ends.
  EXPECT_FALSE(Prefs::HasKey("Pay"));
}

TEST_F(TutorialManagerTest, AStepStoppedHalfWayIsNotMarkedAndRunsAgainFromItsBeginning) {
  Chain({"Catch"});
  Frames(2);
  world.UnloadScene(world.ActiveScene());  // the game quits in the middle of the step
  EXPECT_FALSE(Prefs::HasKey("Catch"));

  world.SetActiveScene(world.CreateScene("Again"));
  NotingStep::journal.clear();
  // The unload destroyed the old step, so its pointer must go before Chain adds the new one.
  steps.clear();
  Chain({"Catch"});
  Frames(1);
  ASSERT_EQ(NotingStep::journal.size(), 1u);
  // A prefix test: the frame number after the name does not matter.
  EXPECT_EQ(NotingStep::journal[0].rfind("start Catch", 0), 0u);
}

TEST_F(TutorialManagerTest, AManagerWithNoStepsOrOnlyInactiveOnesDoesNothing) {
  TutorialManager& empty = Chain({});
  Frames(2);
  EXPECT_TRUE(empty.tutorials.empty());

  TutorialManager& hidden = Chain({"Hidden"});
  // Switched off after Chain returns, so the manager must gather its steps later than that, in its
  // first frames.
  steps.back()->gameObject().SetActive(false);
  Frames(2);
  EXPECT_TRUE(hidden.tutorials.empty());
  EXPECT_TRUE(NotingStep::journal.empty());
}

TEST_F(TutorialManagerTest, StepsSharingANameShareTheirMark) {
  Chain({"Twin", "Twin"});
  Frames(1);
  steps[0]->release = true;
  Frames(2);
  // If the first twin starts in frame 1, the counter now stands at 3, and 3 - 2 gives 1. There is
  // no second start, because the first twin's mark already covers the other.
  EXPECT_EQ(NotingStep::journal,
            (Lines{"start Twin at " + std::to_string(Time::frameCount() - 2), "end Twin"}));
}

}  // namespace
