/*
 * Checks an event's list of handlers: the order they run in, how a removal finds its entry, and
 * what happens when the list or a listener changes around a raise. Handlers are component methods,
 * free functions or lambdas, and they leave marks in vectors that the tests compare after raising.
 * Removal goes by object and method, by function, or by the id that adding returned.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct Listener : Component {
  void OnValue(int v) { seen.push_back(v); }
  // Stores the value negated, so one vector shows which of the two methods ran.
  void OnOther(int v) { seen.push_back(-v); }
  std::vector<int> seen;
};

struct EventTest : ::testing::Test {
  World world;
  Listener& a = world.CreateObject("a").AddComponent<Listener>();
  Listener& b = world.CreateObject("b").AddComponent<Listener>();
  Event<int> event;
};

TEST_F(EventTest, HandlersRunInOrderDuplicatesTwiceAndRemovalPairsByObjectAndMethod) {
  event.Add(&a, &Listener::OnValue);
  event.Add(&b, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Add(&a, &Listener::OnOther);
  event.Raise(1);
  EXPECT_EQ(a.seen, (std::vector<int>{1, 1, -1}));
  EXPECT_EQ(b.seen, (std::vector<int>{1}));

  // Four handlers were listed and one goes, which leaves the three counted below. The next line
  // names a listed object with a method it never added, so b keeps its handler.
  event.Remove(&a, &Listener::OnValue);  // one of the two
  event.Remove(&b, &Listener::OnOther);  // absent: nothing happens
  event.Raise(2);
  EXPECT_EQ(a.seen, (std::vector<int>{1, 1, -1, 2, -2}));
  EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(event.HandlerCount(), 3u);
}

std::vector<std::string> callLog;  // one log for every handler, so the order shows
struct Caller : Component {
  void A(int) { callLog.push_back("A"); }
  void B(int) { callLog.push_back("B"); }
};
void FreeA(int) { callLog.push_back("A"); }
void FreeB(int) { callLog.push_back("B"); }

// From [A, B, A], taking out the last A leaves [A, B]; taking out the first would leave [B, A].
// Checking the order of calls tells these apart, which a count could not.
TEST_F(EventTest, RemovingAHandlerListedTwiceTakesOutTheLastOccurrence) {
  Caller& caller = world.CreateObject("caller").AddComponent<Caller>();
  struct Case {
    const char* kind;
    std::function<void(Event<int>&)> list;  // adds [A, B, A]
    std::function<void(Event<int>&)> removeA;
  } cases[] = {
      {"member",
       [&](Event<int>& e) {
         e.Add(&caller, &Caller::A);
         e.Add(&caller, &Caller::B);
         e.Add(&caller, &Caller::A);
       },
       [&](Event<int>& e) { e.Remove(&caller, &Caller::A); }},
      {"function",
       [](Event<int>& e) {
         e.Add(&FreeA);
         e.Add(&FreeB);
         e.Add(&FreeA);
       },
       [](Event<int>& e) { e.Remove(&FreeA); }},
  };
  for (const Case& c : cases) {
    Event<int> e;
    c.list(e);
    c.removeA(e);
    callLog.clear();
    e.Raise(0);
    EXPECT_EQ(callLog, (std::vector<std::string>{"A", "B"})) << c.kind;
  }
}

TEST_F(EventTest, ARaiseWorksOnTheListAsItWasWhenItBegan) {
  std::vector<std::string> calls;
  // Captured by reference, because the id is known only once the second handler is added, after
  // the lambda that uses it.
  EventHandlerId second = 0;
  event.Add([&](int) {
    calls.push_back("first");
    event.Remove(second);  // removed during the raise: still runs this time
    event.Add([&](int) { calls.push_back("added"); });
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event.Raise(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // The first handler runs again: its removal now finds nothing, and it adds one more handler.
  // That one has to wait for the next raise, so "added" shows up once although it is by now listed
  // twice.
  event.Raise(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventTest, NoHandlerMeansNothingHappens) {
  event.Raise(5);
  event.Remove(&a, &Listener::OnValue);
  EXPECT_FALSE(event.HasHandlers());
}

TEST_F(EventTest, ADestroyedListenerIsNeverCalledAndIsDropped) {
  event.Add(&a, &Listener::OnValue);
  int ownedCalls = 0;
  // A lambda has no object of its own to check, so b is passed as its owner and the handler ends
  // with it.
  event.Add([&](int) { ++ownedCalls; }, &b);
  event.Add(&b, &Listener::OnValue);
  world.Destroy(b.gameObject());
  // Destruction takes effect at the end of a frame, so b is really gone only after this.
  world.Frame(1.f / 60.f);
  event.Raise(7);  // would touch freed memory without the check (ASan would say so)
  EXPECT_EQ(a.seen, (std::vector<int>{7}));
  EXPECT_EQ(ownedCalls, 0);
  EXPECT_EQ(event.HandlerCount(), 1u);
}

void Free(int v) { static_cast<void>(v); }

TEST_F(EventTest, FreeFunctionsPairUpToo) {
  event.Add(&Free);
  event.Add(&Free);
  event.Remove(&Free);
  EXPECT_EQ(event.HandlerCount(), 1u);
}

}  // namespace
