/*
 * Hands the sun's settings one by one to a field visitor, each under its member's own name, which
 * is the key the visitor sees.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Fields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("intensity", intensity);
  v.Field("ambientSky", ambientSky);
  v.Field("ambientGround", ambientGround);
  v.Field("shadowStrength", shadowStrength);
  v.Field("shadowHeight", shadowHeight);
  v.Field("shadowDistance", shadowDistance);
  v.Field("underwaterColor", underwaterColor);
  v.Field("underwaterDepth", underwaterDepth);
}

}  // namespace engine
