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
  // The height of the ground the shadows fall on, which is also the water line: beneath it
  // (below the waves) things take no cast shadow, since the water's surface above takes it.
  float shadowHeight = 0;
  // Above 0, every opaque mesh casts a soft-edged shadow on what lies within this distance of
  // the point the camera looks at on that ground; 0 leaves only the round shadows.
  float shadowDistance = 0;
  // Under the water line things turn toward this colour with depth, wholly at
  // `underwaterDepth` below it (0: they keep their own colour), so a seabed seen through the
  // water fades smoothly into the deep.
  Color underwaterColor{0.1f, 0.3f, 0.42f, 1};
  float underwaterDepth = 0;

  void Fields(FieldVisitor& v);
};

}  // namespace engine
