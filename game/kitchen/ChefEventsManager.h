// Relays the animation events of a chef's model to its station: the model's clips call the five
// operations by name, each raising its event (when it has handlers).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ChefEventsManager : public engine::Component {
 public:
  engine::Event<> ServingDoneEvent;
  engine::Event<> FoodReadyEvent;
  engine::Event<> ServeFoodEvent;
  engine::Event<> OnPickPanEvent;
  engine::Event<> GoForNext;

  // The clips' animation events.
  void GoFornNext() { GoForNext.Raise(); }
  void OnPickpPan() { OnPickPanEvent.Raise(); }
  void OnServingDone() { ServingDoneEvent.Raise(); }
  void OnFoodReady() { FoodReadyEvent.Raise(); }
  void OnServeFood() { ServeFoodEvent.Raise(); }
};
