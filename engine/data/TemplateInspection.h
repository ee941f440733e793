// Reads what a template carries without a copy taking part in the game, as code reads a value
// that a template stands for (the name a fish is counted under). While it lives it holds a copy
// of the template under an inactive object of a scratch scene, so none of the copy's components
// has run or will run (no creation step, no physics, no drawing); its end throws the copy away.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/Reflection.h"

namespace engine {

class TemplateInspection {
 public:
  explicit TemplateInspection(const Template& source);
  ~TemplateInspection();
  TemplateInspection(const TemplateInspection&) = delete;
  TemplateInspection& operator=(const TemplateInspection&) = delete;

  // The copy's root, with every editor-set field read.
  const GameObject& root() const { return *root_; }

 private:
  Scene* scratch_;
  GameObject* root_;
};

}  // namespace engine
