// The player's level on the HUD, kept up to date with every level change.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIText.h"

class LevelNumberUI : public engine::Component {
 public:
  engine::Ref<engine::UIText> txtCurrentLevel;  // editor-set

  void Fields(engine::FieldVisitor& v);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Reads the level again: the value the event carries is not used.
  void OnLevelChanged(int level);
};
