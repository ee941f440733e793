// A chef station bought on a pay pad. Buying it plays the unlock sound and raises the player's
// level by one: it is what advances the game. The unlock-chef tutorial may hide a locked
// station altogether (hideUnlocker) until it is ready to show it.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/progression/StationUnlockManager.h"

class ChefStationManager : public StationUnlockManager {
 public:
  bool hideUnlocker = false;  // set by the tutorial: a locked station shows neither look
  std::shared_ptr<const engine::AudioClip> unlockingAudio;  // editor-set

  void Fields(engine::FieldVisitor& v);

  void UnlockShop() override;
  void UpdateShopState(int level) override;
};
