// Base of the event assets, through which components that do not know each other signal one
// another. The scene's events manager initialises them and, when it ends, clears them.
#pragma once

#include "engine/data/DataAsset.h"

class GameEventBase : public engine::DataAsset {
 public:
  // The rank in which the manager initialises the event, lowest first; all are 0.
  virtual int InitOrder() const { return 0; }

 protected:
  // A run-once event raises once, then not again until it is cleared.
  virtual bool runOnce() const = 0;

 public:
  virtual bool hasListener() const = 0;
  // Forgets the raised mark (and, in events with handlers, the handlers).
  virtual void Clear() { isActive = false; }
  virtual void OnAwake() {}
  void ResetActivation() { isActive = false; }

 protected:
  // False for a run-once event raised already; otherwise marks the event raised and gives true.
  bool CanRaise() {
    if (runOnce() && isActive) return false;
    isActive = true;
    return true;
  }

  bool isActive = false;  // set by a raise
};
