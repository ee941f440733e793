/*
 * Copies the current level into a text label at the start and again on each level change, from the
 * registration in Start until OnDestroy takes it back.
 */
#include "game/progression/LevelNumberUI.h"

#include <string>

#include "game/core/CurrentLevel.h"

void LevelNumberUI::Fields(engine::FieldVisitor& v) { v.Field("txtCurrentLevel", txtCurrentLevel); }

void LevelNumberUI::Start() {
  CurrentLevel::RegisterChangeEvent(this, &LevelNumberUI::OnLevelChanged);
  OnLevelChanged(CurrentLevel::Value);
}

void LevelNumberUI::OnDestroy() {
  CurrentLevel::UnRegisterChangeEvent(this, &LevelNumberUI::OnLevelChanged);
}

void LevelNumberUI::OnLevelChanged(int /*level*/) {
  if (txtCurrentLevel) txtCurrentLevel->text = std::to_string(CurrentLevel::Value);
}
