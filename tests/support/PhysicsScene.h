// A world with physics and one-line makers for objects that carry a collider, for the physics
// and navigation tests.
#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace testing_support {

// Sets up a world with the engine's systems and fills it with named objects placed by world
// position. The makers build on one another, Mover on Sphere and Sphere and Box on Object, and
// return references, so a test can go on adjusting what it made.
struct PhysicsScene {
  engine::World world;
  // Must stay declared after world: members are initialised in declaration order, and this
  // initialiser hands world to AddEngineSystems.
  engine::Physics& physics = engine::AddEngineSystems(world).physics;

  engine::GameObject& Object(std::string name, engine::vec3 position) {
    engine::GameObject& object = world.CreateObject(std::move(name));
    object.transform().SetPosition(position);
    return object;
  }
  engine::BoxCollider& Box(std::string name, engine::vec3 position, engine::vec3 size,
                           bool trigger = false) {
    auto& box = Object(std::move(name), position).AddComponent<engine::BoxCollider>();
    // The object already stands at its position when the collider is added, but size and trigger
    // flag are set only after AddComponent returns.
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  engine::SphereCollider& Sphere(std::string name, engine::vec3 position, float radius,
                                 bool trigger = false) {
    auto& sphere = Object(std::move(name), position).AddComponent<engine::SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
  }
  // A sphere that code moves.
  engine::SphereCollider& Mover(std::string name, engine::vec3 position, float radius = 0.5f,
                                bool trigger = false) {
    auto& sphere = Sphere(std::move(name), position, radius, trigger);
    // The body joins the collider on the same object, which is all that sets a Mover apart from a
    // Sphere.
    sphere.gameObject().AddComponent<engine::KinematicBody>();
    return sphere;
  }
};

}  // namespace testing_support
