/*
 * Instantiates a template in a scratch scene under a holder that is switched off first, so the
 * copy starts inactive; unloading that scene removes holder and copy together.
 */
#include "engine/data/TemplateInspection.h"

#include "engine/core/World.h"
#include "engine/data/Instantiate.h"

namespace engine {

TemplateInspection::TemplateInspection(const Template& source) {
  World& world = World::Current();
  scratch_ = &world.CreateScene("(template inspection)");  // leaves an active scene active
  GameObject& holder = world.CreateObject("(held)", *scratch_);
  holder.SetActive(false);
  root_ = &Instantiate(source, &holder.transform());
}

TemplateInspection::~TemplateInspection() { World::Current().UnloadScene(*scratch_); }

}  // namespace engine
