/*
 * Toggles the menu from its own active flag, keeping no second state.
 */
#include "game/ui/SettingBtn.h"

#include "engine/core/GameObject.h"

void SettingBtn::Start() {
  if (content) content->SetActive(false);
}

void SettingBtn::OnClick() {
  if (content) content->SetActive(!content->activeSelf());
}
