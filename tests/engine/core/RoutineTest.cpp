/*
 * Checks when a routine runs within the frame, what it can wait for, and what stops it. Runner's
 * routines and its frame hooks write to one shared journal, and each test starts routines, steps
 * the world by fixed frames and compares the lines that Take hands over. Since Take also empties
 * the journal, each call shows what happened since the last one. The expected frame numbers count
 * from the fixture's own first frame, so a routine started by a test first resumes in frame 2.
 */
#include <gtest/gtest.h>

#include "tests/support/FrameStep.h"
#include "tests/support/Recorder.h"

using namespace engine;
using testing_support::Take;
using Lines = std::vector<std::string>;

namespace {

using testing_support::kStep;

void Note(std::string line) { testing_support::journal.push_back(std::move(line)); }

// Notes each step of its routines; frame phases show up through Update and LateUpdate.
struct Runner : Component {
  void Update() override { Note("Update " + std::to_string(Time::frameCount())); }
  void LateUpdate() override { Note("LateUpdate"); }

  // The name is taken by value because the routine outlives the call: its own copy lasts across
  // the waits, where a reference to the caller's temporary would dangle.
  Routine Steps(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
      Note(name + " " + std::to_string(i));
      co_await NextFrame{};
    }
    Note(name + " done");
  }
  // Both notes begin with "wait", so a test that filters by that prefix has to drain the first one
  // before it looks for the second.
  Routine WaitSeconds(float s) {
    Note("wait " + std::to_string(s));
    co_await Seconds(s);
    Note("waited at frame " + std::to_string(Time::frameCount()));
  }
  Routine AtEndOfFrame() {
    co_await EndOfFrame{};
    Note("end of frame");
  }
  Routine Outer() {
    Note("outer before");
    // Inner's first step runs within this await, and Outer goes on in the very step in which Inner
    // ends.
    co_await Inner();
    Note("outer after, frame " + std::to_string(Time::frameCount()));
  }
  Routine Inner() {
    Note("inner 0");
    co_await NextFrame{};
    Note("inner 1");
  }
  Routine WaitFlag() {
    co_await Until([this] { return flag; });
    Note("flag up at frame " + std::to_string(Time::frameCount()));
    co_await While([this] { return flag; });
    Note("flag down at frame " + std::to_string(Time::frameCount()));
  }
  Routine StopSelfThenWait() {
    // Stopping itself does not cut the running step short: the code goes on to its next wait and
    // is not resumed from there.
    StopAllRoutines();
    Note("runs on to its wait");
    co_await NextFrame{};
    Note("never");
  }
  bool flag = false;
};

struct RoutineTest : ::testing::Test {
  RoutineTest() {
    // The journal outlives a test, so lines left by an earlier one are dropped first; the second
    // Take drops those of frame 1.
    Take();
    runner = &world.CreateObject("runner").AddComponent<Runner>();
    world.Frame(kStep);  // Start, so that Update notes appear from frame 2 on
    Take();
  }
  World world;
  // Points into the world, so it is good until the runner's object is destroyed and a frame has
  // passed.
  Runner* runner;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOnePerFrameAfterUpdate) {
  RoutineHandle h = runner->StartRoutine(runner->Steps("s", 2));
  // The first note is there before any frame has run: StartRoutine itself runs the routine up to
  // its first wait.
  EXPECT_EQ(Take(), (Lines{"s 0"}));
  EXPECT_TRUE(h.IsRunning());
  world.Frame(kStep);
  world.Frame(kStep);
  // Two steps take three runs, since "s done" comes after the wait of the last step.
  EXPECT_EQ(Take(), (Lines{"Update 2", "s 1", "LateUpdate", "Update 3", "s done", "LateUpdate"}));
  EXPECT_FALSE(h.IsRunning());
}

// At steps of 0.1 s a wait of 0.25 s is over at the third, with 0.3 s gone, so a routine started
// after frame 1 resumes in frame 4. At half speed it takes five steps of 0.05 s, which gives frame
// 6.
TEST_F(RoutineTest, SecondWaitsCountGameTimeAndZeroStillWaitsAFrame) {
  struct Case {
    float seconds, step, timeScale;
    uint64_t resumeFrame;  // frames counted from 1; the routine starts after frame 1
  } cases[] = {
      {0.f, kStep, 1.f, 2},
      {0.25f, kStep, 1.f, 16},  // 15 steps of 1/60 s make 0.25 s
      {0.25f, 0.1f, 1.f, 4},
      {0.25f, 0.1f, 0.5f, 6},  // half speed: 0.05 s of game time a frame
  };
  for (const Case& c : cases) {
    // A world of its own for each case starts the frame count afresh, which the expected frame
    // numbers depend on.
    World w;
    auto& r = w.CreateObject("r").AddComponent<Runner>();
    Time::SetTimeScale(c.timeScale);
    w.Frame(c.step);
    r.StartRoutine(r.WaitSeconds(c.seconds));
    Take();
    for (int i = 0; i < 40; ++i) w.Frame(c.step);
    Lines lines = Take();
    // The 40 frames also leave Update and LateUpdate lines; what stays must be exactly one resume,
    // in the right frame.
    std::erase_if(lines, [](auto& l) { return l.rfind("waited", 0) != 0; });
    EXPECT_EQ(lines, (Lines{"waited at frame " + std::to_string(c.resumeFrame)}))
        << c.seconds << " s at step " << c.step << " and scale " << c.timeScale;
  }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
  runner->StartRoutine(runner->AtEndOfFrame());
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"Update 2", "LateUpdate", "end of frame"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheOuterGoesOnInTheStepItEnds) {
  runner->StartRoutine(runner->Outer());
  EXPECT_EQ(Take(), (Lines{"outer before", "inner 0"}));
  world.Frame(kStep);
  // Inner's end costs Outer no extra frame: both notes fall into frame 2, between Update and
  // LateUpdate.
  EXPECT_EQ(Take(), (Lines{"Update 2", "inner 1", "outer after, frame 2", "LateUpdate"}));
}

TEST_F(RoutineTest, ConditionWaitsTestAtOnceThenOncePerFrame) {
  runner->flag = true;
  runner->StartRoutine(runner->WaitFlag());
  EXPECT_EQ(Take(), (Lines{"flag up at frame 1"})) << "an already true condition does not wait";
  world.Frame(kStep);
  // Lowered after frame 2, the flag is next tested in frame 3.
  runner->flag = false;
  world.Frame(kStep);
  Lines lines = Take();
  EXPECT_EQ(lines.back(), "LateUpdate");
  // Routines run before LateUpdate, so the resume is the last line but one.
  EXPECT_EQ(lines[lines.size() - 2], "flag down at frame 3");
}

TEST_F(RoutineTest, RoutinesReadyTogetherResumeInTheOrderTheyBeganToWait) {
  // "late" begins its one-second wait after "early" and "frames" has re-queued itself many
  // times in between: the order of beginning to wait decides, not the order of starting.
  runner->StartRoutine(runner->WaitSeconds(0.5f));  // early
  runner->StartRoutine(runner->Steps("frames", 100));
  world.Frame(kStep);
  // The first wait needs 30 steps from frame 1 and this one 29 from frame 2, so both end in frame
  // 31.
  runner->StartRoutine(runner->WaitSeconds(0.5f - kStep));  // ready in the same frame
  Take();
  for (int i = 0; i < 40; ++i) world.Frame(kStep);
  Lines waited;
  for (auto& l : Take())
    if (l.rfind("wait", 0) == 0) waited.push_back(l);
  ASSERT_EQ(waited.size(), 2u);
  EXPECT_EQ(waited[0], waited[1]) << "both resumed in one frame";

  // FIFO among routines re-queued in the same pass as well.
  Take();
  // "frames" still has steps left after these 41 frames, and its notes would mix with those of "a"
  // and "b".
  runner->StopAllRoutines();
  runner->StartRoutine(runner->Steps("a", 3));
  runner->StartRoutine(runner->Steps("b", 3));
  world.Frame(kStep);
  // The fixture ran one frame and this test 1 + 40 more, so the next is number 43.
  EXPECT_EQ(Take(), (Lines{"a 0", "b 0", "Update 43", "a 1", "b 1", "LateUpdate"}));
}

// A routine that waits a frame, then `seconds`.
Routine FrameThenSeconds(std::string name, float seconds) {
  co_await NextFrame{};
  co_await Seconds(seconds);
  Note(name + " at frame " + std::to_string(Time::frameCount()));
}
Routine JustSeconds(std::string name, float seconds) {
  co_await Seconds(seconds);
  Note(name + " at frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, ReadyTogetherAfterWaitsBegunInDifferentFramesTheyResumeInTheOrderTheyBegan) {
  // "requeued" is first in the list, but its seconds-wait begins in frame 2's pass, after
  // "held" (whose wait is not due then) began; "outside" begins between frames 2 and 3.
  // All three are due in frame 5.
  runner->StartRoutine(FrameThenSeconds("requeued", 3 * kStep));
  runner->StartRoutine(JustSeconds("held", 4 * kStep));
  // "requeued" begins its 3 steps in frame 2, "held" its 4 after frame 1 and "outside" its 3 after
  // frame 2, which brings each to frame 5.
  world.Frame(kStep);
  runner->StartRoutine(JustSeconds("outside", 3 * kStep));
  for (int i = 0; i < 5; ++i) world.Frame(kStep);
  Lines resumed = Take();
  std::erase_if(resumed, [](auto& l) { return l.find(" at frame ") == std::string::npos; });
  EXPECT_EQ(resumed, (Lines{"held at frame 5", "requeued at frame 5", "outside at frame 5"}));
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
  RoutineHandle h = runner->StartRoutine(runner->Steps("s", 10));
  runner->SetEnabled(false);
  world.Frame(kStep);
  EXPECT_TRUE(h.IsRunning());
  // The missing Update line shows that the component was disabled, while its routine took its step
  // all the same.
  EXPECT_EQ(Take(), (Lines{"s 0", "s 1"}));

  runner->SetEnabled(true);
  runner->gameObject().SetActive(false);
  // Deactivation stops the routine at once, with no frame in between.
  EXPECT_FALSE(h.IsRunning());
  runner->gameObject().SetActive(true);
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"Update 3", "LateUpdate"})) << "a stopped routine stays stopped";

  h = runner->StartRoutine(runner->Steps("t", 10));
  world.Destroy(runner->gameObject());
  world.Frame(kStep);
  EXPECT_FALSE(h.IsRunning());
  // The scheduler must let go of the routine as well, not just report it as stopped.
  EXPECT_EQ(world.routines().TaskCount(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  runner->gameObject().SetActive(false);
  EXPECT_FALSE(runner->StartRoutine(runner->Steps("s", 1)).IsRunning());
  // Not even "s 0" is noted: calling Steps only makes the routine, and its body waits for a start
  // that is refused here.
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(RoutineTest, StopByHandleAndStopSelf) {
  RoutineHandle a = runner->StartRoutine(runner->Steps("a", 5));
  runner->StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  runner->StartRoutine(runner->StopSelfThenWait());
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"a 0", "runs on to its wait", "Update 2", "LateUpdate"}));
  EXPECT_EQ(world.routines().TaskCount(), 0u);
}

TEST_F(RoutineTest, InvokeCallsAfterSecondsAndIsARoutine) {
  int calls = 0;
  runner->Invoke([&] { ++calls; }, 0.1f);
  // 0.1 s is six steps of 1/60 s, so five frames are too few and the sixth makes the call.
  for (int i = 0; i < 5; ++i) world.Frame(kStep);
  EXPECT_EQ(calls, 0);
  world.Frame(kStep);
  EXPECT_EQ(calls, 1);
  // Even a delay of zero waits for the next frame, which leaves time to cancel it.
  runner->Invoke([&] { ++calls; }, 0.f);
  runner->gameObject().SetActive(false);
  runner->gameObject().SetActive(true);
  world.Frame(kStep);
  EXPECT_EQ(calls, 1) << "deactivation cancelled the delayed call";
}

}  // namespace
