/*
 * Keeps one HUD entry in step with an item count. OnInit sets the first state without a clip;
 * later updates compare the new count with lastValue to pop up, pop down or only rewrite the text.
 * The item's name is looked up in the template once and cached, a failed lookup included.
 */
#include "game/inventory/PlayerInventoryItemUI.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInspection.h"

void PlayerInventoryItemUI::Fields(engine::FieldVisitor& v) {
  v.Field("item", item);
  v.Field("txtAmount", txtAmount);
  v.Field("anim", anim);
}

const IInventoryItem* PlayerInventoryItemUI::InventoryItem() {
  if (!resolved_) {
    // Set before the lookup, so a bad template is logged once and later calls just return null.
    resolved_ = true;
    if (item) {
      engine::TemplateInspection inspection(*item);
      if (auto* root = inspection.root().GetComponent<IInventoryItem>())
        counted_.emplace().name = root->ItemName();
    }
    if (!counted_)
      engine::Log(name() + ": PlayerInventoryItemUI's item " +
                  (item ? "\"" + item->name + "\" is not an inventory item" : "is not set"));
  }
  return counted_ ? &*counted_ : nullptr;
}

void PlayerInventoryItemUI::OnInit(int itemValue) {
  gameObject().SetActive(itemValue > 0);
  ShowValue(itemValue);
}

void PlayerInventoryItemUI::OnValueUpdated(int itemValue) {
  // ShowValue overwrites lastValue, so it must come after these tests: 0 to 3 pops up, 3 to 5 only
  // changes the text.
  if (itemValue > 0 && lastValue == 0) {
    gameObject().SetActive(true);
    Play("PopUp");
  } else if (itemValue == 0 && lastValue > 0) {
    if (!Play("PopDown")) gameObject().SetActive(false);  // no clip to end it: hide at once
  }
  ShowValue(itemValue);
}

void PlayerInventoryItemUI::OnPopdownAnimationEnd() {
  if (lastValue == 0) gameObject().SetActive(false);
}

void PlayerInventoryItemUI::UpdateValueUpdate(int count) { SetAmountText(std::to_string(count)); }

void PlayerInventoryItemUI::UpdateItemValue(float value) {
  char text[32];
  // to_chars writes no terminator, so the returned end pointer bounds the string.
  SetAmountText(std::string(text, std::to_chars(text, text + sizeof text, value).ptr));
}

void PlayerInventoryItemUI::ShowValue(int value) {
  SetAmountText(std::to_string(value));
  lastValue = value;
}

void PlayerInventoryItemUI::SetAmountText(const std::string& text) {
  if (engine::UIText* label = txtAmount.Get()) label->text = text;
}

bool PlayerInventoryItemUI::Play(const char* clip) {
  engine::AnimationPlayer* player = anim.Get();
  return player && player->Play(clip);
}
