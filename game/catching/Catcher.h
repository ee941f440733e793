// Base of every catcher: it keeps the catchables in its range, offers itself to them once a
// frame (oldest first, while CanCatch allows; not in the frame end in which one of its catches
// completed, so a freed slot opens with the next frame) and tracks the catches it has running. The
// concrete catcher feeds it through CatchableEnter / CatchableExit from its range volume.
//
// Events, each raised after the lists changed: CatchingCompletedEvent when a catch completes;
// ChasingStartedEvent whenever the running catches number exactly one after a change (also
// when two fall to one), ChasingEndEvent whenever none is left.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/catching/ICatchable.h"
#include "game/catching/ICatcher.h"

class Catcher : public engine::Component, public ICatcher {
 public:
  engine::Event<ICatchable&> CatchingCompletedEvent;
  engine::Event<> ChasingStartedEvent;
  engine::Event<> ChasingEndEvent;

  // In order of entry, and of start. A catchable destroyed in range reports no exit: its entry
  // reads as none and the catching loop drops it.
  std::vector<engine::Ref<ICatchable>> inRangeCatchables;
  std::vector<engine::Ref<ICatchable>> catchingCatchables;

  void CatchingCompleted(ICatchable& catchable) override;

 protected:
  // Whether another catch may start now.
  virtual bool CanCatch() const = 0;
  // One step at once, then one at the end of every frame, while anything is in range.
  virtual engine::Routine CatchingLoop();
  virtual void CatchableEnter(ICatchable& catchable);
  virtual void CatchableExit(ICatchable& catchable);
  virtual void OnCatchingStarted(ICatchable& catchable);
  virtual void OnCatchingCanceled(ICatchable& catchable);
  virtual void OnCatchingStateChanged();

 private:
  bool IsInRange(const ICatchable& catchable) const;
  // Drops the entries of destroyed catchables (a running catch among them ends too).
  void DropDestroyed();

  engine::RoutineHandle catchingLoop_;
  uint64_t completedFrame_ = ~uint64_t{0};  // the frame in which a catch last completed
  // The loop walks a copy: a catch that completes at once leaves inRangeCatchables mid-walk.
  std::vector<engine::Ref<ICatchable>> offering_;
};
