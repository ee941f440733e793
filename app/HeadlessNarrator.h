// What a headless run prints while it plays: one line for each thing a watcher of the screen
// would notice (the scene changing, the start panel going, the player starting to walk, swim or
// dive, a fish going into the backpack, the level rising), stamped with the game time. It lives
// across scene loads and only reads the game, once a frame.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Assets.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ScriptableInventory.h"

class HeadlessNarrator : public engine::Component {
 public:
  // False: the lines are debug lines, kept in the log alone (a run whose terminal shows the
  // built-in player's progress line instead).
  bool aloud = true;

 protected:
  void LateUpdate() override;

 private:
  void Say(const std::string& line) const;
  void WatchScene();
  void WatchPanels();
  void WatchPlayer();
  void WatchBackpack();
  void WatchLevel();

  std::string scene_;
  bool panelOpen_ = false;
  std::string motion_;      // "on foot", "swimming", "diving"
  engine::vec3 lastAt_{0};  // where the player was a frame ago: a dive is told from its take-off
  // A data asset lives as long as the program: found once. Each level scene's backpack
  // connects to it; backpack_ is the one watched now.
  ScriptableInventory* backpackAsset_ = engine::Assets::Find<ScriptableInventory>("Backpack");
  engine::Ref<Inventory> backpack_;
  int level_ = 0;  // none yet
};
