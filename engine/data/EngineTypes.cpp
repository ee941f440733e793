#include "engine/data/EngineTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterEngineTypes() {
  TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
  TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
  TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
  TypeRegistry::RegisterComponent<CharacterController>("CharacterController");
  TypeRegistry::RegisterComponent<KinematicBody>("KinematicBody");
  TypeRegistry::RegisterComponent<NavMeshSurface>("NavMeshSurface");
  TypeRegistry::RegisterComponent<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
