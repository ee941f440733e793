/*
 * Restarts the icon's animation from the enable callback, when a player is set.
 */
#include "game/inventory/CollectItemUI.h"

void CollectItemUI::Fields(engine::FieldVisitor& v) {
  v.Field("itemIcon", itemIcon);
  v.Field("anim", anim);
}

void CollectItemUI::OnEnable() {
  if (engine::AnimationPlayer* player = anim.Get()) player->Play();
}
