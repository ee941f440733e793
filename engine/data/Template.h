// A template file held in memory: one object tree, in the scene-file form, that Instantiate
// builds copies of. Templates are read on first use and kept until the program ends (Assets.h).
#pragma once

#include <memory>
#include <string>

#include "engine/data/JsonFields.h"
#include "engine/data/TemplatePlan.h"

namespace engine {

struct Template {
  std::string name;  // the file's name without ".json"
  std::string file;  // the file, as messages name it
  Json root;         // the root object
  // How copies are built, read once when the file is; null for a template placing others.
  std::unique_ptr<const TemplatePlan> plan;
};

}  // namespace engine
