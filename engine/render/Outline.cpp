/*
 * Lists the outline's width and colour for the field visitor.
 */
#include "engine/render/Outline.h"

namespace engine {

void Outline::Fields(FieldVisitor& v) {
  v.Field("outlineWidth", outlineWidth);
  v.Field("outlineColor", outlineColor);
}

}  // namespace engine
