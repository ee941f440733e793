// A customer's way in: claims a free chair of its rail (at random) and walks to it; within 1.75
// units it hands over to its next state and sits as the chair's child until it leaves. A
// customer that finds every chair taken waits where it stands for one to free up.
#pragma once

#include "engine/core/Ref.h"
#include "game/customers/CustomerState.h"
#include "game/kitchen/RailManager.h"

class CustomerState_GoToChair : public CustomerState {
 public:
  engine::Ref<RailManager> rail;

  static constexpr float kArrival = 1.75f;

 protected:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  // Claims a chair and walks there; false while none is free.
  bool ClaimChair();
};
