// Base of everything that can be caught: it keeps its chasers, accepts one catcher at a time and
// runs the timed catch, whose speed is the catcher's power. A concrete catchable says when it
// may be caught (CanCatched).
//
// The catch timer's first step runs inside StartCatching, before CatchingStartedEvent; the rest
// run one per frame at the end of the frame. A catch completes at the step after its timer
// reached catchDuration: IsCatched, then the catcher's CatchingCompleted, then
// CatchingCompletedEvent, then the main catcher and the chasers are cleared (no ChasingEndEvent).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "game/catching/ICatchable.h"
#include "game/catching/ICatcher.h"

class Catchable : public engine::Component, public ICatchable {
 public:
  engine::Event<Catchable&> CatchingStartedEvent;
  engine::Event<Catchable&> CatchingCanceledEvent;
  engine::Event<Catchable&> CatchingCompletedEvent;
  engine::Event<> ChasingStartEvent;  // the first chaser arrived
  engine::Event<> ChasingEndEvent;    // the last chaser left

  float catchDuration = 1;  // editor-set: seconds a catch takes at power 1

  void Fields(engine::FieldVisitor& v);

  // 1 at the start of a catch, 0 when caught; keeps its last value when a catch is cancelled.
  float CatchProgress() const { return catchProgress_; }
  ICatcher* MainCatcher() const { return mainCatcher_.Get(); }
  // Catchers that have this catchable in range, in order of arrival.
  const std::vector<engine::Ref<ICatcher>>& AllChasers() const { return allChasers_; }
  bool IsCatched() const { return isCatched_; }

  // The main catcher, else the first chaser still alive; none without either.
  ICatcher* MainChaser() const;
  bool HasCatcher() const { return MainCatcher() != nullptr; }
  bool IsReadyToCatch() const { return !HasCatcher() && CanCatched(); }

  virtual bool CanCatched() const = 0;

  void StartChasing(ICatcher& catcher) final { OnStartChasing(catcher); }
  void StopChasing(ICatcher& catcher) final { OnStopChasing(catcher); }
  bool StartCatching(ICatcher& catcher) final { return OnStartCatching(catcher); }
  bool StopCatching(ICatcher& catcher) final { return OnStopCatching(catcher); }

 protected:
  virtual void OnStartChasing(ICatcher& catcher);
  virtual void OnStopChasing(ICatcher& catcher);
  virtual bool OnStartCatching(ICatcher& catcher);
  virtual bool OnStopCatching(ICatcher& catcher);

 private:
  engine::Routine CatchTimer();
  void CompleteCatch();

  float catchProgress_ = 0;
  engine::Ref<ICatcher> mainCatcher_;
  std::vector<engine::Ref<ICatcher>> allChasers_;
  bool isCatched_ = false;
  engine::RoutineHandle catchTimer_;
};
