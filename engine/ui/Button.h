// A widget the player presses. A click is a press that went down on the button and is released
// over it, while the button is enabled and interactable; the pointer finds it through the images
// and texts on its object and below it (see PointerRouter).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Reflection.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;  // wired in code

  void Fields(FieldVisitor& v);

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace engine
