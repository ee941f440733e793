/*
 * Claims a chair on entering, or retries on each update while none is held, then waits for the
 * agent to come near it. The claim is kept in the manager's selectedChair, where later states such
 * as CustomerState_JustLeave find it.
 */
#include "game/customers/CustomerState_GoToChair.h"

#include "game/customers/CustomerStateManager.h"

using namespace engine;

void CustomerState_GoToChair::OnEnter() {
  rail = Manager().rail;
  ClaimChair();
}

bool CustomerState_GoToChair::ClaimChair() {
  if (!rail || !rail->HasEmptyChair()) return false;
  RailChiar* chair = rail->GetEmptyChair();
  Manager().selectedChair = chair;
  if (NavMeshAgent* agent = Agent()) agent->SetDestination(chair->transform().Position());
  SetBool("IsWalking", true);
  return true;
}

void CustomerState_GoToChair::OnUpdate() {
  RailChiar* chair = Manager().selectedChair.Get();
  if (!chair && !ClaimChair()) return;
  chair = Manager().selectedChair.Get();
  const NavMeshAgent* agent = Agent();
  if (agent && glm::distance(agent->transform().Position(), agent->destination()) > kArrival)
    return;
  SetBool("IsWalking", false);
  GoToNextState();
  // Comes after the hand-over because OnExit clears the parent: set earlier, it would be undone.
  Body().SetParent(&chair->transform());
}

void CustomerState_GoToChair::OnExit() { Body().SetParent(nullptr); }
