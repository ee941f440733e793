// A component whose colour animation clips can drive: interface images and texts, and later the
// renderer's sprites.
#pragma once

#include "engine/core/Color.h"

namespace engine {

class Tintable {
 public:
  virtual Color tint() const = 0;
  virtual void SetTint(Color color) = 0;

 protected:
  ~Tintable() = default;
};

}  // namespace engine
