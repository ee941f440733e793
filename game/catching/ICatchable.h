// Something that can be chased and caught. It accepts one catcher at a time.
#pragma once

class ICatcher;

class ICatchable {
 public:
  virtual ~ICatchable() = default;
  // The catcher has this catchable in range, or no longer has.
  virtual void StartChasing(ICatcher& catcher) = 0;
  virtual void StopChasing(ICatcher& catcher) = 0;
  // True when the catch is accepted (and runs from now on).
  virtual bool StartCatching(ICatcher& catcher) = 0;
  // True when a catch by this catcher was in progress and is now cancelled.
  virtual bool StopCatching(ICatcher& catcher) = 0;
};
