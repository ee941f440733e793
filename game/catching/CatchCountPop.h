// A count on the HUD that pops when a caught fish lands in the player's backpack (the end of
// its flight, a moment after the count itself went up), so a catch reads at a glance: any
// fish, or only fish named `itemName`. It plays "CountPop" on its animation player.
#pragma once

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

class CatchCountPop : public engine::Component {
 public:
  std::string itemName;                       // editor-set; empty: every fish
  engine::Ref<engine::AnimationPlayer> anim;  // editor-set

  void Fields(engine::FieldVisitor& v);

 protected:
  void Start() override;

 private:
  void OnFishArrived(const std::string& fish);
};
