/*
 * Passes the label's fields to a visitor, those of its Graphic base first.
 */
#include "engine/ui/UIText.h"

namespace engine {

void UIText::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("text", text);
  v.Field("fontSize", fontSize);
  v.Field("alignment", alignment);
  v.Field("shrinkToFit", shrinkToFit);
}

}  // namespace engine
