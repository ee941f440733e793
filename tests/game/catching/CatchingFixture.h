// Doubles for the catching framework: a catcher with a settable limit and power that its test
// feeds by hand, a catchable that may be switched uncatchable, and a log of every event both
// raise, in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catching/Catchable.h"
#include "game/catching/Catcher.h"
#include "tests/support/TestGame.h"

namespace game_test {

using Lines = std::vector<std::string>;

struct TestCatchable : Catchable {
  bool catchable = true;
  int offers = 0;  // StartCatching calls, accepted or not
  bool CanCatched() const override { return catchable; }

 protected:
  bool OnStartCatching(ICatcher& catcher) override {
    ++offers;
    return Catchable::OnStartCatching(catcher);
  }
};

struct TestCatcher : Catcher {
  int limit = 10;
  float power = 1;
  engine::Transform& Transform() const override { return transform(); }
  float CatchingPowerCoef() const override { return power; }
  bool CanCatch() const override { return static_cast<int>(catchingCatchables.size()) < limit; }
  void Enter(ICatchable& c) { CatchableEnter(c); }
  void Exit(ICatchable& c) { CatchableExit(c); }
};

struct CatchingFixture : testing_support::GameTest {
  // 1/64 s is exact in binary, so timers reach their duration on the frame the sums say.
  CatchingFixture() : GameTest({.content = testing_support::Content::Own, .step = 1.f / 64}) {
    Frames(1);  // a first frame, so the frame step is set
  }

  TestCatcher& MakeCatcher(const std::string& name) {
    auto& catcher = world.CreateObject(name).AddComponent<TestCatcher>();
    catcher.CatchingCompletedEvent.Add(
        [this, name](ICatchable& c) { Note(name + " completed " + NameOf(c)); });
    catcher.ChasingStartedEvent.Add([this, name] { Note(name + " chasing started"); });
    catcher.ChasingEndEvent.Add([this, name] { Note(name + " chasing end"); });
    return catcher;
  }
  TestCatchable& MakeCatchable(const std::string& name, float duration) {
    auto& fish = world.CreateObject(name).AddComponent<TestCatchable>();
    fish.catchDuration = duration;
    fish.CatchingStartedEvent.Add([this, name](Catchable&) { Note(name + " started"); });
    fish.CatchingCanceledEvent.Add([this, name](Catchable&) { Note(name + " canceled"); });
    fish.CatchingCompletedEvent.Add([this, name](Catchable& f) {
      Note(name + " completed" + (f.IsCatched() ? " (caught)" : "") +
           (f.MainCatcher() ? " (main set)" : ""));
    });
    fish.ChasingStartEvent.Add([this, name] { Note(name + " chase start"); });
    fish.ChasingEndEvent.Add([this, name] { Note(name + " chase end"); });
    return fish;
  }
  static std::string NameOf(ICatchable& c) {
    return dynamic_cast<engine::Component&>(c).gameObject().name();
  }
  void Note(std::string line) { heard.push_back(std::move(line)); }
  Lines Heard() { return std::exchange(heard, {}); }

  Lines heard;
};

}  // namespace game_test
