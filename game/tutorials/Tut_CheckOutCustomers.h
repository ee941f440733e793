// Teaches checking out a full queue: the till is closed (its collider off) until four customers
// queue, or as many as the till has places for or the customer spawner can bring; then the arrow
// leads the player to the till, and the step ends when the player has come and the queue is paid.
#pragma once

#include "engine/core/Ref.h"
#include "game/customers/CustomerSpawner.h"
#include "game/tutorials/TillStep.h"

class Tut_CheckOutCustomers : public TillStep {
 public:
  // Editor-set.
  // The spawner whose customers fill the queue; without one the step waits for a full queue.
  engine::Ref<CustomerSpawner> customerSpawner;

  static constexpr float kStartDelay = 1.5f;
  static constexpr int kFullQueue = 4;

  void Fields(engine::FieldVisitor& v);
  engine::Routine TutorialProcess() override;

  // The queue the step waits for: four, or fewer when the till has fewer places or the spawner
  // never has four about (at least one).
  int QueueToWaitFor() const;
};
