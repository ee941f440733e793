// Relays the trigger contacts of its object's colliders as events carrying the other collider,
// so that a component elsewhere can listen to a trigger volume. It filters nothing: tags, layers
// and components are the handlers' business.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

class SimpleTrigger : public engine::Component {
 public:
  engine::Event<engine::Collider&> OnEnterTriggerEvent;
  engine::Event<engine::Collider&> OnExitTriggerEvent;
  // Raised on every physics step while the other collider stays inside.
  engine::Event<engine::Collider&> OnStayTriggerEvent;

 protected:
  void OnTriggerEnter(engine::Collider& other) override { OnEnterTriggerEvent.Raise(other); }
  void OnTriggerExit(engine::Collider& other) override { OnExitTriggerEvent.Raise(other); }
  void OnTriggerStay(engine::Collider& other) override { OnStayTriggerEvent.Raise(other); }
};
