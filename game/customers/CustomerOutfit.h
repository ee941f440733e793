// Dresses a customer as it is created: a shirt, a skin tone, a hair style and colour and
// trousers drawn from the game's palettes, so that a crowd is not a row of clones.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/MeshRenderer.h"

class CustomerOutfit : public engine::Component {
 public:
  // Editor-set: the renderers each colour goes to.
  std::vector<engine::Ref<engine::MeshRenderer>> shirt;
  std::vector<engine::Ref<engine::MeshRenderer>> skin;
  engine::Ref<engine::MeshRenderer> hair;  // its mesh is the style
  std::vector<engine::Ref<engine::MeshRenderer>> trousers;

  void Fields(engine::FieldVisitor& v);

 protected:
  void Awake() override;
};
