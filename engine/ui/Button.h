// A widget the player presses. A click is a press that went down on the button and is released
// over it, while the button is enabled and interactable; the pointer finds it through the images
// and texts on its object and below it (see PointerRouter).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Reflection.h"

namespace engine {

// A named method that a click calls, as a scene file binds it: on every component of `target`
// that has it, or on the data asset `asset` (exactly one of the two is set).
struct ButtonCall {
  Ref<GameObject> target;
  DataAsset* asset = nullptr;
  std::string method;

  void Fields(FieldVisitor& v);
};

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ButtonCall> calls;  // editor-set, called in order on each click
  Event<> onClick;                // wired in code; raised after the calls

  void Fields(FieldVisitor& v);

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // What a click does: the calls, then onClick. A call that reaches no method is reported.
  void Click();
};

}  // namespace engine
