// A cooked dish: its name (kept in saved queues), its price on a bill, the chopsticks shown
// while it is eaten and the puff of smoke when it appears or is finished. It also carries a
// StackData, so it can stand on a plate.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"

class Foods : public engine::Component {
 public:
  // Editor-set.
  std::string foodName;
  int foodPrise = 0;
  engine::Ref<engine::GameObject> chopsSticks;
  engine::Ref<engine::GameObject> foodGraphics;  // the visible dish
  std::string foodIcon;                          // a sprite of the atlas
  engine::Ref<engine::ParticleSystem> cloudExplotion;

  void Fields(engine::FieldVisitor& v);

  int GetFoodPrise() const { return foodPrise; }
  void SetChopSticksActive(bool isActive);
  // Shows the dish with a puff (a chef has just made it).
  void SpawnFood();
  // Hides the dish with a puff and destroys it `duration` seconds later (it has been eaten).
  void DestoryWithParticle(float duration);
};
