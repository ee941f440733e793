// The sun: a directional light shining along its object's forward axis, with the ambient light
// that fills the shade. The renderer uses the first enabled one.
#pragma once

#include "engine/core/Color.h"
#include "engine/data/Reflection.h"
#include "engine/render/Listed.h"

namespace engine {

class Light : public Listed<Light> {
 public:
  Color color{1, 0.96f, 0.88f, 1};
  float intensity = 0.6f;
  Color ambientSky{0.5f, 0.54f, 0.62f, 1};     // ambient on faces turned up
  Color ambientGround{0.36f, 0.33f, 0.3f, 1};  // and on faces turned down
  float shadowStrength = 0.35f;                // darkness of the round shadows, 0 to 1
  float shadowHeight = 0;                      // the height of the ground they fall on
  // Above 0, every opaque mesh casts a soft-edged shadow on what lies within this distance of
  // the point the camera looks at on that ground; 0 leaves only the round shadows.
  float shadowDistance = 0;

  void Fields(FieldVisitor& v);
};

}  // namespace engine
