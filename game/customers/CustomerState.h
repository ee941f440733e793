// Base of every customer state: each does its work and then hands over to its `nextState`,
// both the states and the order being wired on the customer's template. A state sits on an
// object of its own below the customer (a file names a component by its object, so two states
// on one object could not be told apart): what it moves is the customer, `Body()`.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/State.h"

class CustomerStateManager;

class CustomerState : public State {
 public:
  engine::Ref<CustomerState> nextState;  // editor-set

  void Fields(engine::FieldVisitor& v) { v.Field("nextState", nextState); }

 protected:
  // The machine on the state's object or above it, found on the first entry.
  void OnInit() override;

  CustomerStateManager& Manager() const { return *stateManager; }
  // The customer's own transform.
  engine::Transform& Body() const;
  engine::NavMeshAgent* Agent() const;
  // Changes the machine to `nextState`; a state wired to none stays, said once in the log.
  void GoToNextState();
  void SetBool(std::string_view parameter, bool value) const;
  void SetTrigger(std::string_view parameter) const;
  // The agent has arrived where it is headed.
  bool Reached() const;

  engine::Ref<CustomerStateManager> stateManager;
};
