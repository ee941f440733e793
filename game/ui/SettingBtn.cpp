/*
 * Hides the menu at start, then flips its own active flag on each click.
 */
#include "game/ui/SettingBtn.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSounds.h"

void SettingBtn::Start() {
  if (content) content->SetActive(false);
}

void SettingBtn::OnClick() {
  PlaySound(GameSound::Button);
  if (content) content->SetActive(!content->activeSelf());
}
