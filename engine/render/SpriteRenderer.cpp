/*
 * Names the sprite, its colour and size to the visitor.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
  v.Field("sprite", sprite);
  v.Field("color", color);
  v.Field("size", size);
}

}  // namespace engine
