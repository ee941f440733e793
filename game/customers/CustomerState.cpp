/*
 * Gives the customer states their way to the customer: OnInit finds the machine, and the helpers
 * reach the transform, agent and animator through it. Agent, SetBool and SetTrigger cope with a
 * missing machine, but Body needs one to have been found.
 */
#include "game/customers/CustomerState.h"

#include "engine/core/Log.h"
#include "engine/nav/NavmeshExtensions.h"
#include "game/customers/CustomerStateManager.h"

using namespace engine;

void CustomerState::OnInit() {
  stateManager = gameObject().GetComponentInParent<CustomerStateManager>();
}

Transform& CustomerState::Body() const { return stateManager->transform(); }

NavMeshAgent* CustomerState::Agent() const {
  return stateManager ? stateManager->agent.Get() : nullptr;
}

void CustomerState::GoToNextState() {
  if (CustomerState* next = nextState.Get(); next && stateManager) {
    stateManager->ChangeState(*next);
    return;
  }
  Log(gameObject().name() + ": a customer state has no nextState; the customer stays as it is");
}

void CustomerState::SetBool(std::string_view parameter, bool value) const {
  if (stateManager && stateManager->anim) stateManager->anim->SetBool(parameter, value);
}

void CustomerState::SetTrigger(std::string_view parameter) const {
  if (stateManager && stateManager->anim) stateManager->anim->SetTrigger(parameter);
}

// No agent counts as arrived, so a state that waits for the end of a walk does not wait forever.
bool CustomerState::Reached() const {
  const NavMeshAgent* agent = Agent();
  return !agent || NavmeshExtensions::IsReached(*agent);
}
