// A station that is bought on a pay pad: locked (its locked look stands there) until the pad
// is paid, then unlocked for good (the working station). It shows itself only from its
// required level on: below it, both looks stay as the scene has them, and it sets itself up
// the moment the level reaches it. Whether it is unlocked is stored under shopName +
// "ShopPrefsKey" (1 unlocked, 0 or nothing locked).
#pragma once

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"

class StationUnlockManager : public engine::Component {
 public:
  // Editor-set.
  int requiredLevel = 1;  // the player level from which the station shows itself
  std::string shopName;
  engine::Ref<engine::GameObject> unlockContent;  // the working station
  engine::Ref<engine::GameObject> lockedContent;  // what stands there while it is locked
  engine::Ref<engine::ParticleSystem> unlockingExplotion;
  engine::Ref<engine::AnimationPlayer> anim;  // its default clip plays on unlocking

  void Fields(engine::FieldVisitor& v);

  // shopName + "ShopPrefsKey"; other stores build their keys on it.
  std::string shopPrefsKey() const;
  bool isLocked() const;
  void SetLocked(bool locked);

  // Stores the station as unlocked, swaps the locked look for the working station, plays the
  // animation and the burst, and stops following the level.
  virtual void UnlockShop();
  // Called at the start and on every level change until unlocked; reads the current level.
  virtual void UpdateShopState(int level);

 protected:
  void Start() override;
  void OnDestroy() override;
  // Shows one look and hides the other (either may be none).
  void ShowContents(bool locked, bool unlocked);
};
