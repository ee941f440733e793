/*
 * Tests the order of calls a state machine makes on its states, which are components on child
 * objects. Every state notes its calls in a shared journal, and Take hands over the lines so far
 * and empties it, so each check sees only what happened since the last one. The first frame enters
 * the initial state; after that ChangeState does the exit, the entry and the event at once,
 * without waiting for a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "game/core/StateMachine.h"
#include "tests/support/Recorder.h"

using namespace engine;
using Lines = std::vector<std::string>;
using testing_support::journal;
using testing_support::Take;

namespace {

// Notes its calls as "<object name>.<call>"; `next`, when set, is where its OnUpdate moves on to.
struct RecordingState : State {
  struct Machine* machine = nullptr;
  RecordingState* next = nullptr;

 protected:
  void OnInit() override { Note("OnInit"); }
  void OnEnter() override { Note("OnEnter"); }
  // Defined after Machine, because calling ChangeState needs the complete type.
  void OnUpdate() override;
  void OnExit() override { Note("OnExit"); }
  void Note(const char* call) { journal.push_back(name() + "." + call); }
};

struct Machine : StateMachine<RecordingState> {};

void RecordingState::OnUpdate() {
  Note("OnUpdate");
  if (next) machine->ChangeState(*next);
}

// A machine with two states on children "A" and "B", A the initial one.
struct StateMachineTest : ::testing::Test {
  StateMachineTest() {
    TypeRegistry::RegisterComponent<RecordingState>("RecordingState");
    TypeRegistry::RegisterComponent<Machine>("Machine");
    // Lasts to the end of the constructor, so the children, the links and the initial state are
    // all set within one batch.
    World::ConstructionBatch batch(world);
    GameObject& root = world.CreateObject("Machine");
    machine = &root.AddComponent<Machine>();
    a = &State("A", root);
    b = &State("B", root);
    machine->initialState = a;
    machine->StateChangedEvent.Add(+[] { journal.push_back("StateChangedEvent"); });
    // Empties the journal, which all tests share.
    Take();
  }
  RecordingState& State(const char* name, GameObject& root) {
    auto& state = world.CreateObject(name, &root.transform()).AddComponent<RecordingState>();
    state.machine = machine;
    return state;
  }
  void Frame() { world.Frame(1.f / 60); }

  World world;
  Machine* machine;
  RecordingState *a, *b;
};

TEST_F(StateMachineTest, EntersTheInitialStateSilentlyThenEveryChangeExitsEntersAndTellsOnce) {
  EXPECT_EQ(machine->CurrentState(), a) << "current from creation on";
  Frame();
  // The first entry raises no StateChangedEvent.
  EXPECT_EQ(Take(), (Lines{"A.OnInit", "A.OnEnter", "A.OnUpdate"}));

  machine->ChangeState(*b);
  // B is initialised only now, on its first entry; A was initialised in the first frame and is not
  // again below.
  EXPECT_EQ(Take(), (Lines{"A.OnExit", "B.OnInit", "B.OnEnter", "StateChangedEvent"}));
  machine->ChangeState(*a);
  EXPECT_EQ(Take(), (Lines{"B.OnExit", "A.OnEnter", "StateChangedEvent"})) << "no second OnInit";
  machine->ChangeState(*a);
  EXPECT_EQ(Take(), (Lines{"A.OnExit", "A.OnEnter", "StateChangedEvent"})) << "no sameness test";
  EXPECT_EQ(machine->CurrentState(), a);
}

TEST_F(StateMachineTest, AChangeFromOnUpdateTakesEffectAtOnceAndTheNewStateUpdatesNextFrame) {
  Frame();
  Take();
  a->next = b;
  Frame();
  // B's OnUpdate is missing here: the frame that changes the state does not go on to update the
  // new one.
  EXPECT_EQ(Take(),
            (Lines{"A.OnUpdate", "A.OnExit", "B.OnInit", "B.OnEnter", "StateChangedEvent"}));
  EXPECT_EQ(machine->CurrentState(), b);
  Frame();
  EXPECT_EQ(Take(), (Lines{"B.OnUpdate"}));
}

TEST_F(StateMachineTest, SetInitialStateOnAFreshCopyChoosesTheStateItsFirstFrameEnters) {
  Frame();
  Take();
  GameObject& copy = Instantiate(machine->gameObject());
  auto* copied = copy.GetComponent<Machine>();
  auto* copiedB = copy.transform().Find("B")->gameObject().GetComponent<RecordingState>();
  // The copy must have its own B, or the checks below would be about the original's state.
  ASSERT_NE(copiedB, b);
  // A text of its own tells an event of the copy from one of the original.
  copied->StateChangedEvent.Add(+[] { journal.push_back("copy.StateChangedEvent"); });

  copied->SetInitialState(*copiedB);
  EXPECT_EQ(copied->CurrentState(), copiedB);
  Frame();
  // The copied states keep their names, so the A line is the original machine and the B lines are
  // the copy.
  EXPECT_EQ(Take(), (Lines{"B.OnInit", "B.OnEnter", "A.OnUpdate", "B.OnUpdate"}))
      << "the copy's A is never entered, and its first entry raises nothing";
}

TEST_F(StateMachineTest, ADestroyedCurrentStateIsNeitherUpdatedNorExited) {
  Frame();
  Destroy(*a);
  // This frame completes the destruction; its lines are dropped, and the frame after it is the one
  // checked.
  Frame();
  Take();
  Frame();
  EXPECT_EQ(Take(), Lines{});
  machine->ChangeState(*b);
  // There is no exit line for the destroyed A, but B is entered and the event raised as usual.
  EXPECT_EQ(Take(), (Lines{"B.OnInit", "B.OnEnter", "StateChangedEvent"}));
}

}  // namespace
