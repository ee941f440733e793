/*
 * Drives the bubble through its clips and the label's text. Show writes its number straight into
 * the label and leaves eatCount alone, while SetEatValue changes eatCount and leaves the label to
 * the clip. Each part it uses may be missing and is then skipped.
 */
#include "game/customers/CustomerFoodUI.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using namespace engine;

void CustomerFoodUI::Fields(FieldVisitor& v) {
  v.Field("txtEatCount", txtEatCount);
  v.Field("anim", anim);
  v.Field("spriteRenderer", spriteRenderer);
}

void CustomerFoodUI::SetFoodSprite(std::string_view sprite) {
  if (spriteRenderer) spriteRenderer->sprite = sprite;
}

void CustomerFoodUI::Show(int value) {
  WriteCount(value);
  shown_ = true;
  PlayAnimation("WantedFoodPopUp");
}

void CustomerFoodUI::Hide() {
  shown_ = false;
  PlayAnimation("WantedFoodPopDown");
}

void CustomerFoodUI::SetEatValue(int count) {
  eatCount = count;
  PlayAnimation("UpdateValue");
}

void CustomerFoodUI::UpdateUIValue() { WriteCount(eatCount); }

void CustomerFoodUI::StartHovering() { PlayAnimation("WantedFoodHover"); }

void CustomerFoodUI::PlayAnimation(const std::string& animationName) {
  if (anim) anim->Play(animationName);
}

void CustomerFoodUI::LateUpdate() {
  // After Hide the bubble keeps turning until its clip ends, so it still faces the camera while
  // popping down.
  if (!shown_ && !(anim && anim->isPlaying())) return;
  if (Camera* camera = Camera::main()) transform().SetRotation(camera->transform().Rotation());
}

// A short number fits the string's own buffer: no allocation.
void CustomerFoodUI::WriteCount(int value) {
  if (txtEatCount) txtEatCount->text = std::to_string(value);
}
