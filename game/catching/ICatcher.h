// Something that catches: it has catchables in range, chases them and is told when one is caught.
#pragma once

#include "engine/core/Transform.h"

class ICatchable;

class ICatcher {
 public:
  virtual ~ICatcher() = default;
  // Where the catcher is; catchables flee from it.
  virtual engine::Transform& Transform() const = 0;
  // Multiplies catching speed: 2 catches in half the time, 0 never.
  virtual float CatchingPowerCoef() const = 0;
  // Told by a catchable that this catcher has caught it.
  virtual void CatchingCompleted(ICatchable& catchable) = 0;
};
