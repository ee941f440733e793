#include "engine/ui/Button.h"

namespace engine {

void Button::Fields(FieldVisitor& v) { v.Field("interactable", interactable); }

}  // namespace engine
