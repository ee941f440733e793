/*
 * Copies the main camera's rotation instead of aiming at its position, so billboards stay parallel
 * to one another; without a main camera the rotation is left alone.
 */
#include "game/effects/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using namespace engine;

void LookAtCamera::LateUpdate() {
  if (Camera* camera = Camera::main()) transform().SetRotation(camera->transform().Rotation());
}
