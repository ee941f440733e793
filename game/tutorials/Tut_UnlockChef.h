// Teaches expanding: once the money covers a chef station's price, the arrow leads to the
// station's pay pad; the step ends when the station stands there bought. Customers keep coming
// while the player lacks the money (a player who spent it meanwhile earns it again); they are
// held back only while the money covers what the pad still asks.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/customers/CustomerSpawner.h"
#include "game/progression/ChefStationManager.h"
#include "game/progression/StationUnlocker.h"
#include "game/tutorials/TutorialBase.h"

class Tut_UnlockChef : public TutorialBase {
 public:
  // Editor-set.
  engine::Ref<ChefStationManager> unlockerManager;
  engine::Ref<ChefStationUnlocker> unlocker;        // the station's pay pad
  engine::Ref<engine::GameObject> UnlockingTarget;  // the bought station, hidden until then
  engine::Ref<CustomerSpawner> spawner;
  int actiovationDelay = 1;  // seconds between the pad showing and the arrow
  engine::Ref<engine::GameObject> shopDoors;
  bool hideUnlocker = false;  // the locked station shows nothing until the money suffices

  static constexpr float kArrowWait = 1.5f;

  void Fields(engine::FieldVisitor& v);
  engine::Routine TutorialProcess() override;

 protected:
  void Start() override;

 private:
  bool MoneyCoversThePad() const;
  bool Bought() const;
};
