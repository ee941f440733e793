// Teaches serving: while the chef has fish, a group of customers is staged at once (the chef
// cooks faster and the rail turns faster meanwhile); once that many customers queue at the
// cashier, the arrow leads the player to the till, and the step ends when the queue is paid.
// Customers are staged only into free chairs, the spawner keeps bringing its own whenever the
// staged group is short (an empty chef, busy chairs), and the till stays closed until that many
// queue, so the queue can always fill.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/customers/CustomerSpawner.h"
#include "game/kitchen/Chef.h"
#include "game/tutorials/TillStep.h"

class Tut_SpawnCustomer : public TillStep {
 public:
  // Editor-set.
  engine::Ref<CustomerSpawner> customerSpawner;
  engine::Ref<engine::Animator> chefAnim, railAnim;
  engine::Ref<Chef> chef;
  float cookDuration = 0.5f;  // the chef's while the group is staged
  int spawnCount = 3;

  static constexpr float kStartDelay = 1.5f;

  void Fields(engine::FieldVisitor& v);
  engine::Routine TutorialProcess() override;

  // How many customers were staged by the last run (at most `spawnCount`).
  int Staged() const { return staged_; }

 private:
  int Stage();
  void SetSpeeds(float work, float rotation);

  int staged_ = 0;
};
