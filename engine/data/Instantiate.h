// Copies of templates and of live objects.
//
// A copy gets the editor-set fields of the original (its reflected fields, names, tags, layers,
// active flags, transforms and enabled flags); references that point inside the copied tree
// point into the copy, references to anything outside it stay as they are; run-time fields start
// as a new component's do. Without a parent the copy is a root of the active scene. When the copy
// is active its creation steps run inside the call, in creation-priority order, and its Start
// steps before its first frame, so code right after the call can still set it up.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"

namespace engine {

// Keeps the original's local position, rotation and scale, relative to `parent`.
GameObject& Instantiate(const Template& source, Transform* parent = nullptr);
GameObject& Instantiate(GameObject& source, Transform* parent = nullptr);
// Places the copy at a world position and rotation.
GameObject& Instantiate(const Template& source, vec3 position, quat rotation,
                        Transform* parent = nullptr);
GameObject& Instantiate(GameObject& source, vec3 position, quat rotation,
                        Transform* parent = nullptr);

}  // namespace engine
