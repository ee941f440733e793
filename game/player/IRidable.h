// Anything the player can ride (the flamingo): what kind it is, where the rider sits and the
// ridable's own model.
#pragma once

#include <string_view>

namespace engine {
class Transform;
}

class IRidable {
 public:
  virtual ~IRidable() = default;

  virtual std::string_view RidableType() const = 0;
  // None while the editor has not set them.
  virtual engine::Transform* SitPoint() const = 0;
  virtual engine::Transform* Graphic() const = 0;
};
