// The bubble over a seated customer: the dish it wants and how many portions are still to come.
// It pops up with the full count when the customer sits, takes each new count after a portion
// (the "UpdateValue" clip writes it into the label through UpdateUIValue), and pops down when
// the customer stands up. While shown it faces the camera.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

class CustomerFoodUI : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<engine::TextMesh> txtEatCount;  // portions still wanted
  engine::Ref<engine::AnimationPlayer> anim;  // the bubble's clips
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the wanted dish's icon

  void Fields(engine::FieldVisitor& v);

  void SetFoodSprite(std::string_view sprite);
  // Writes `value` into the label and pops the bubble up ("WantedFoodPopUp").
  void Show(int value);
  // Pops it down ("WantedFoodPopDown").
  void Hide();
  // Keeps the count and plays "UpdateValue", whose clip shows it.
  void SetEatValue(int count);
  int EatValue() const { return eatCount; }

  // For the bubble's clips.
  void UpdateUIValue();
  void StartHovering();
  void PlayAnimation(const std::string& animationName);

  void LateUpdate() override;

 private:
  void WriteCount(int value);

  int eatCount = 0;
  bool shown_ = false;
};
