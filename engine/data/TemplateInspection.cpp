#include "engine/data/TemplateInspection.h"

#include "engine/core/World.h"
#include "engine/data/Instantiate.h"

namespace engine {

TemplateInspection::TemplateInspection(const Template& source) {
  World& world = World::Current();
  Scene* active = world.HasActiveScene() ? &world.ActiveScene() : nullptr;
  scratch_ = &world.CreateScene("(template inspection)");
  if (active) world.SetActiveScene(*active);  // a first scene would otherwise become the active one
  GameObject& holder = world.CreateObject("(held)", *scratch_);
  holder.SetActive(false);
  root_ = &Instantiate(source, &holder.transform());
}

TemplateInspection::~TemplateInspection() { World::Current().UnloadScene(*scratch_); }

}  // namespace engine
