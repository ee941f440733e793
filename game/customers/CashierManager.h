// The cashier's zone: while the player stands in it and anyone is queued, it signals payment,
// on entering and again at every physics step the player stays, so customers who arrive later
// pay too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/core/SimpleTrigger.h"

class CashierManager : public engine::Component {
 public:
  static inline CashierManager* Instance = nullptr;
  // Every waiting customer pays in the raise (each leaves its state inside it).
  static inline engine::Event<> OnStartPaymentEvent;

  engine::Ref<SimpleTrigger> trigger;  // editor-set: the zone

  void Fields(engine::FieldVisitor& v) { v.Field("trigger", trigger); }

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPlayerInZone(engine::Collider& other);
};
