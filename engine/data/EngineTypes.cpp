/*
 * Ties each of the engine's component classes to the name by which content refers to it, in one
 * function that start-up code calls.
 */
#include "engine/data/EngineTypes.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Nothing in this file registers by itself, so these names are unknown until the call. A new
// engine component needs its include above and a line here. Without registration it is also lost
// when a live object is copied: Copier logs the type and makes the copy without it.
void RegisterEngineTypes() {
  // The class and the string are independent. Renaming the class leaves content files valid, while
  // changing the string breaks the files that use the old name.
  TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
  TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
  TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
  TypeRegistry::RegisterComponent<CharacterController>("CharacterController");
  TypeRegistry::RegisterComponent<KinematicBody>("KinematicBody");
  TypeRegistry::RegisterComponent<NavMeshSurface>("NavMeshSurface");
  TypeRegistry::RegisterComponent<NavMeshAgent>("NavMeshAgent");
  TypeRegistry::RegisterComponent<Animator>("Animator");
  TypeRegistry::RegisterComponent<AnimationPlayer>("AnimationPlayer");
  TypeRegistry::RegisterComponent<Canvas>("Canvas");
  // Plain Transform has no line here, and copying does not need one: Copier carries over an
  // object's local position, rotation and scale directly, and looks up registered types just for
  // the entries in its component list.
  TypeRegistry::RegisterComponent<RectTransform>("RectTransform");
  TypeRegistry::RegisterComponent<UIImage>("UIImage");
  TypeRegistry::RegisterComponent<UIText>("UIText");
  TypeRegistry::RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
  TypeRegistry::RegisterComponent<Button>("Button");
  TypeRegistry::RegisterComponent<AudioSource>("AudioSource");
  TypeRegistry::RegisterComponent<AudioListener>("AudioListener");
  TypeRegistry::RegisterComponent<Camera>("Camera");
  TypeRegistry::RegisterComponent<Light>("Light");
  TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer");
  TypeRegistry::RegisterComponent<SpriteRenderer>("SpriteRenderer");
  TypeRegistry::RegisterComponent<TextMesh>("TextMesh");
  TypeRegistry::RegisterComponent<Outline>("Outline");
  TypeRegistry::RegisterComponent<LineRenderer>("LineRenderer");
  TypeRegistry::RegisterComponent<TrailRenderer>("TrailRenderer");
  TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
