/*
 * Flips isActive even when no animation is set, so the flag follows the calls to Show and Hide
 * rather than the clips.
 */
#include "game/progression/LevelLock.h"

#include <string>

void LevelLock::Fields(engine::FieldVisitor& v) {
  v.Field("anim", anim);
  v.Field("txtLevel", txtLevel);
}

void LevelLock::SetUnlockLevel(int value) {
  if (txtLevel) txtLevel->text = std::to_string(value);
}

void LevelLock::Show() {
  if (isActive) return;
  if (anim) anim->Play("LockPopUp");
  isActive = true;
}

void LevelLock::Hide() {
  if (!isActive) return;
  if (anim) anim->Play("LockPopDown");
  isActive = false;
}
