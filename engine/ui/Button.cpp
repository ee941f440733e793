#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void ButtonCall::Fields(FieldVisitor& v) {
  v.Field("target", target);
  v.Field("asset", asset);
  v.Field("method", method);
}

void Button::Fields(FieldVisitor& v) {
  v.Field("interactable", interactable);
  v.Field("calls", calls);
}

namespace {

// Calls the method on every component of the object that has it; false when none has.
bool CallOnObject(GameObject& object, const std::string& method) {
  bool called = false;
  // By index: a call may add components to the object.
  for (size_t i = 0; i < object.components().size(); ++i)
    called |= CallMethod(*object.components()[i], method);
  return called;
}

}  // namespace

void Button::Click() {
  Ref<Button> self(this);
  for (size_t i = 0; i < calls.size() && self; ++i) {
    const ButtonCall call = calls[i];  // a call may change the list
    bool called = call.asset    ? CallMethod(*call.asset, call.method)
                  : call.target ? CallOnObject(*call.target, call.method)
                                : false;
    if (!called)
      Log("UI: button \"" + gameObject().name() + "\": nothing takes \"" + call.method + "\"");
  }
  if (self) onClick.Raise();
}

}  // namespace engine
