// The navigation helper the customers use to know they have arrived.
#pragma once

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine::NavmeshExtensions {

// True when the straight-line distance between the agent's destination and its position is at
// most its stopping distance plus 0.2.
inline bool IsReached(const NavMeshAgent& agent) {
  return glm::distance(agent.destination(), agent.transform().Position()) <=
         agent.stoppingDistance + 0.2f;
}

}  // namespace engine::NavmeshExtensions
