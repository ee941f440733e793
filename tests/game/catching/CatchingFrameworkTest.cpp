/*
 * Steps a catch through its life frame by frame, checking both the state and the order of events
 * after each stretch. Enter puts a catchable in range, where the catcher's loop offers itself
 * through StartCatching; an accepted one sits in catchingCatchables until it completes, is
 * cancelled or is destroyed, and holds one of the limited slots meanwhile. The first timer step is
 * taken inside Enter and later ones at frame ends, so frame counts are one lower than step counts.
 * Heard empties the log it returns, so a check sees just the events since the previous call.
 */
#include <gtest/gtest.h>

#include "tests/game/catching/CatchingFixture.h"

using namespace engine;
using namespace game_test;

namespace {

using CatchingFrameworkTest = CatchingFixture;

// Progress falls with the square of the elapsed share: after the first of 8 steps it is 1 - (1/8)²
// = 0.984, and at power 2, where a step counts double, 1 - (2/8)² = 0.9375.
TEST_F(CatchingFrameworkTest, ACatchTakesItsDurationOverThePowerPlusOneFrameAndCompletesInOrder) {
  struct Case {
    float power;
    int framesToProgressZero;  // 8 steps of 1/64 s make the 0.125 s duration at power 1
  };
  for (Case c : {Case{1, 7}, Case{2, 3}}) {
    auto& catcher = MakeCatcher("catcher");
    catcher.power = c.power;
    auto& fish = MakeCatchable("fish", 0.125f);
    catcher.Enter(fish);  // the first timer step runs here, before the started event
    EXPECT_EQ(Heard(), (Lines{"fish chase start", "fish started", "catcher chasing started"}));
    EXPECT_FLOAT_EQ(fish.CatchProgress(), 1 - (c.power / 8) * (c.power / 8));
    // With the step taken in Enter this makes 1 + 7 = 8 steps at power 1 and 1 + 3 = 4 double
    // steps at power 2, so both cases land exactly on zero.
    Frames(c.framesToProgressZero);
    EXPECT_FLOAT_EQ(fish.CatchProgress(), 0);
    EXPECT_FALSE(fish.IsCatched()) << "completion comes one frame after the last progress step";
    EXPECT_TRUE(Heard().empty());
    Frames(1);
    EXPECT_TRUE(fish.IsCatched());
    // The catcher hears of the completion before the fish does, and the fish still has its main
    // catcher while its own event runs. The checks below show that it is cleared by the time the
    // frame is over.
    EXPECT_EQ(Heard(), (Lines{"catcher completed fish", "catcher chasing end",
                              "fish completed (caught) (main set)"}));
    EXPECT_EQ(fish.MainCatcher(), nullptr);
    EXPECT_TRUE(fish.AllChasers().empty());
    EXPECT_TRUE(catcher.inRangeCatchables.empty() && catcher.catchingCatchables.empty());
    // A caught catchable that leaves the range still tells that its chase ended.
    catcher.Exit(fish);
    EXPECT_EQ(Heard(), (Lines{"fish chase end"}));
  }
}

// Reads a catchable in Update and in LateUpdate.
struct Watcher : Component {
  // Must be set before the watcher's first frame, since both updates dereference it unchecked.
  const Catchable* watched = nullptr;
  std::string inUpdate, inLateUpdate;
  // The caught state has its own text, so the completing frame also reads as a change, from
  // "0.000000" to "caught", though the progress itself has no further to fall.
  static std::string Read(const Catchable& c) {
    return c.IsCatched() ? "caught" : std::to_string(c.CatchProgress());
  }
  void Update() override { inUpdate = Read(*watched); }
  void LateUpdate() override { inLateUpdate = Read(*watched); }
};

TEST_F(CatchingFrameworkTest, TheCatchTimerStepsAtTheEndOfTheFrame) {
  auto& catcher = MakeCatcher("catcher");
  auto& fish = MakeCatchable("fish", 0.125f);
  auto& watcher = world.CreateObject("watcher").AddComponent<Watcher>();
  watcher.watched = &fish;
  Frames(1);  // the watcher starts
  catcher.Enter(fish);
  int frames = 0;
  // The value read before a frame must still be what Update and LateUpdate see within it; the new
  // one shows only once the frame is over. The cap of 20 frames ends the loop if the catch never
  // completes.
  for (std::string before = Watcher::Read(fish); before != "caught" && frames < 20; ++frames) {
    Frames(1);
    EXPECT_EQ(watcher.inUpdate, before) << "frame " << frames;
    EXPECT_EQ(watcher.inLateUpdate, before) << "frame " << frames;
    const std::string after = Watcher::Read(fish);
    EXPECT_NE(after, before) << "frame " << frames << ": every end of frame takes a step";
    before = after;
  }
  EXPECT_EQ(frames, 8) << "seven more progress steps, then the completing one";
  Frames(1);
  EXPECT_EQ(watcher.inUpdate, "caught");
}

// Four catches of no duration wait behind one slow catch that holds the single slot. Each
// completes inside its own start and gives the slot back, so one pass can serve all four even with
// a limit of one.
TEST_F(CatchingFrameworkTest, CatchesCompletingAtOnceInOnePassAreEachOfferedOnceAndHoldNoSlot) {
  auto& catcher = MakeCatcher("catcher");
  catcher.limit = 1;
  auto& slow = MakeCatchable("slow", 0.125f);
  catcher.Enter(slow);  // takes the only slot
  std::vector<TestCatchable*> quick;
  for (const char* name : {"q1", "q2", "q3", "q4"}) {
    quick.push_back(&MakeCatchable(name, 0));
    catcher.Enter(*quick.back());
  }
  // Brings slow to its eighth step, with progress at zero but the catch not yet completed, so the
  // slot is still taken.
  Frames(7);
  for (TestCatchable* q : quick) EXPECT_EQ(q->offers, 0) << "held back by the full slot";

  Frames(1);  // slow completes at this end of frame; the slot it frees opens with the next
  EXPECT_TRUE(slow.IsCatched());
  for (TestCatchable* q : quick) EXPECT_EQ(q->offers, 0) << "not in the frame of the completion";

  Frames(1);  // the loop walks the whole list in one pass
  for (TestCatchable* q : quick) {
    const std::string name = q->gameObject().name();
    EXPECT_TRUE(q->IsCatched()) << name;
    // Completed entries leave the in-range list while the loop is walking it. Exactly one offer
    // each shows that the removal neither skips a neighbour nor visits one twice.
    EXPECT_EQ(q->offers, 1) << name;
  }
  EXPECT_TRUE(catcher.inRangeCatchables.empty());
  EXPECT_TRUE(catcher.catchingCatchables.empty());
  // A duration of 1 s keeps this catch open after Enter, so HasCatcher can show that it took the
  // slot; a zero-length one would be over already.
  auto& later = MakeCatchable("later", 1);
  catcher.Enter(later);
  EXPECT_TRUE(later.HasCatcher()) << "the slot is free";
}

TEST_F(CatchingFrameworkTest, OfTwoCatchersTheFirstCatchesAndTheSecondTakesOverWhenItLeaves) {
  auto& a = MakeCatcher("a");
  auto& b = MakeCatcher("b");
  auto& fish = MakeCatchable("fish", 1);
  a.Enter(fish);
  b.Enter(fish);
  Frames(3);
  EXPECT_EQ(Heard(), (Lines{"fish chase start", "fish started", "a chasing started"}));
  EXPECT_EQ(fish.MainCatcher(), &a);
  EXPECT_EQ(fish.AllChasers().size(), 2u);

  a.Exit(fish);
  // No "fish chase end" is heard, because b still has the fish in range: the catch is cancelled,
  // but the chase goes on.
  EXPECT_EQ(Heard(), (Lines{"fish canceled", "a chasing end"}));
  EXPECT_EQ(fish.MainChaser(), &b);
  const float progressAtCancel = fish.CatchProgress();
  EXPECT_LT(progressAtCancel, 1);
  Frames(1);  // b's loop offers itself at the end of the frame and restarts the catch
  EXPECT_EQ(Heard(), (Lines{"fish started", "b chasing started"}));
  EXPECT_EQ(fish.MainCatcher(), &b);
  // Progress rises because the catch starts over. After four steps of 64 it stood at 1 - (4/64)² =
  // 0.996, and the first step of the new catch gives 1 - (1/64)² = 0.9998.
  EXPECT_GT(fish.CatchProgress(), progressAtCancel);

  // Leaving a catchable that another catcher is catching cancels nothing.
  a.Enter(fish);
  a.Exit(fish);
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(fish.MainCatcher(), &b);
}

TEST_F(CatchingFrameworkTest, ReenteringAfterACancelRestartsFromFullProgress) {
  auto& catcher = MakeCatcher("catcher");
  auto& fish = MakeCatchable("fish", 0.5f);
  catcher.Enter(fish);
  // Eleven steps of 32 with the one in Enter, so the catch is cancelled at 1 - (11/32)² = 0.88,
  // well away from the 0.999 that a fresh start shows.
  Frames(10);
  catcher.Exit(fish);
  const float shown = fish.CatchProgress();
  Frames(5);
  EXPECT_FLOAT_EQ(fish.CatchProgress(), shown) << "a cancelled catch shows its last progress";
  catcher.Enter(fish);
  EXPECT_FLOAT_EQ(fish.CatchProgress(), 1 - (1.f / 32) * (1.f / 32));
}

TEST_F(CatchingFrameworkTest, FinishingOneOfTwoCatchesTellsChasingStartedAgainThenEnd) {
  auto& catcher = MakeCatcher("catcher");
  auto& quick = MakeCatchable("quick", 0.125f);
  auto& slow = MakeCatchable("slow", 0.25f);
  catcher.Enter(quick);
  catcher.Enter(slow);
  Frames(1);
  Heard();
  // Counted from Enter, quick completes on frame 8 and slow on frame 16. The checks fall after
  // frames 9 and 17, one frame past each completion.
  Frames(8);
  // With slow still being caught the catcher raises its started event again; the end event comes
  // only when no catch is left.
  EXPECT_EQ(Heard(), (Lines{"catcher completed quick", "catcher chasing started",
                            "quick completed (caught) (main set)"}));
  Frames(8);
  EXPECT_EQ(Heard(), (Lines{"catcher completed slow", "catcher chasing end",
                            "slow completed (caught) (main set)"}));
}

TEST_F(CatchingFrameworkTest, WithALimitOfOneTheNextCatchStartsOnTheFrameAfterOneCompletes) {
  auto& catcher = MakeCatcher("catcher");
  catcher.limit = 1;
  auto& older = MakeCatchable("older", 0.125f);
  auto& newer = MakeCatchable("newer", 0.125f);
  catcher.Enter(older);
  catcher.Enter(newer);
  // Drops the lines of both arrivals, so the later checks hold only what the completion and the
  // freed slot bring.
  Heard();
  Frames(8);  // the older one's catch completes at the end of the eighth frame
  EXPECT_EQ(Heard(), (Lines{"catcher completed older", "catcher chasing end",
                            "older completed (caught) (main set)"}));
  EXPECT_FALSE(newer.HasCatcher());
  Frames(1);
  EXPECT_EQ(Heard(), (Lines{"newer started", "catcher chasing started"}));
  EXPECT_TRUE(newer.HasCatcher());
}

TEST_F(CatchingFrameworkTest, ZeroDurationCatchesCompleteInsideStartAndFreeTheirSlot) {
  auto& catcher = MakeCatcher("catcher");
  catcher.limit = 1;
  auto& first = MakeCatchable("first", 0);
  auto& second = MakeCatchable("second", 0);
  auto& third = MakeCatchable("third", 0);
  catcher.Enter(first);
  // "first started" comes last because the whole catch, completion events included, runs inside
  // the start, before the started event is raised.
  EXPECT_EQ(Heard(), (Lines{"first chase start", "catcher completed first", "catcher chasing end",
                            "first completed (caught) (main set)", "first started"}));
  catcher.Enter(second);
  catcher.Enter(third);
  Frames(1);
  EXPECT_TRUE(second.IsCatched());
  EXPECT_TRUE(third.IsCatched()) << "a catch completed at once must not hold the only slot";
  EXPECT_TRUE(catcher.catchingCatchables.empty());
  EXPECT_TRUE(catcher.inRangeCatchables.empty());
}

TEST_F(CatchingFrameworkTest, RefusedCatchablesAndFullCatchersStartNothing) {
  auto& catcher = MakeCatcher("catcher");
  catcher.limit = 1;
  auto& locked = MakeCatchable("locked", 1);
  locked.catchable = false;
  auto& older = MakeCatchable("older", 1);
  auto& newer = MakeCatchable("newer", 1);
  // The locked one enters first, which shows that a refused catchable does not use up the slot:
  // older still gets it.
  catcher.Enter(locked);
  catcher.Enter(older);
  catcher.Enter(newer);
  Frames(2);
  EXPECT_FALSE(locked.HasCatcher());
  EXPECT_TRUE(older.HasCatcher());
  EXPECT_FALSE(newer.HasCatcher()) << "the limit of one is taken by the older one";
  EXPECT_FALSE(older.StartCatching(catcher)) << "a catch already owned is refused";
}

TEST_F(CatchingFrameworkTest, DestroyedCatchablesInRangeAreDroppedAndFreeTheirSlot) {
  auto& catcher = MakeCatcher("catcher");
  catcher.limit = 1;
  auto& doomed = MakeCatchable("doomed", 1);
  auto& next = MakeCatchable("next", 1);
  catcher.Enter(doomed);
  catcher.Enter(next);
  Frames(1);
  Destroy(doomed.gameObject());  // no exit is reported for it
  Frames(2);
  EXPECT_EQ(catcher.inRangeCatchables.size(), 1u);
  EXPECT_TRUE(next.HasCatcher());
  EXPECT_EQ(catcher.catchingCatchables.size(), 1u);

  // The last one gone: the loop ends, and a new arrival starts it again.
  Destroy(next.gameObject());
  Frames(2);
  EXPECT_TRUE(catcher.inRangeCatchables.empty());
  auto& later = MakeCatchable("later", 1);
  catcher.Enter(later);
  // Checked with no frame in between: the restarted loop offers itself within Enter.
  EXPECT_TRUE(later.HasCatcher());
}

TEST_F(CatchingFrameworkTest, ACatcherWithoutPowerNeverCompletes) {
  auto& catcher = MakeCatcher("catcher");
  catcher.power = 0;
  auto& fish = MakeCatchable("fish", 0.1f);
  catcher.Enter(fish);
  // Sixty frames are 0.94 s, over nine times the duration. A power of zero scales each timer step
  // to nothing, so progress stays at 1.
  Frames(60);
  EXPECT_FALSE(fish.IsCatched());
  EXPECT_FLOAT_EQ(fish.CatchProgress(), 1);
}

}  // namespace
