/*
 * Hands the text and its look to the field visitor.
 */
#include "engine/render/TextMesh.h"

namespace engine {

void TextMesh::Fields(FieldVisitor& v) {
  v.Field("text", text);
  v.Field("characterSize", characterSize);
  v.Field("color", color);
  v.Field("anchor", anchor);
}

}  // namespace engine
