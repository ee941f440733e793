/*
 * Turns changes in the game's state into lines of text. LateUpdate runs five checks; four of them
 * compare what they see with what they remember and store the new value when it differs. The
 * backpack is the exception: its check only finds the inventory to listen to, and the lines come
 * from that inventory's event. Every line goes out through Say.
 */
#include "app/HeadlessNarrator.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/CurrentLevel.h"
#include "game/core/GameUIPanelsManager.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerFlamingoState.h"
#include "game/player/PlayerMovementManager.h"
#include "game/player/PlayerSwimState.h"

using namespace engine;

namespace {

std::string Where(vec3 p) {
  // Rounded first, and + 0 turns a rounded -0 into 0: a tiny negative height reads "0.0".
  auto tenths = [](float v) { return std::round(v * 10) / 10 + 0.f; };
  char text[48];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", tenths(p.x), tenths(p.y), tenths(p.z));
  return text;
}

// How the player gets about, as a watcher would say it.
const char* MotionOf(const PlayerData& player) {
  const PlayerMovementManager* movement = player.movementStateManager.Get();
  if (!movement || !movement->CurrentState()) return "standing";
  if (auto* swim = dynamic_cast<const PlayerSwimState*>(movement->CurrentState()))
    return swim->IsDiving() ? "diving" : "swimming";
  if (dynamic_cast<const PlayerFlamingoState*>(movement->CurrentState()))
    return "riding the flamingo";
  // Any state that is neither swimming nor the flamingo reads as this, so a new way of moving
  // needs a branch of its own above.
  return "on foot";
}

}  // namespace

void HeadlessNarrator::Say(const std::string& line) const {
  char stamp[24];
  // Six places keep the stamps aligned up to 999.99 s.
  std::snprintf(stamp, sizeof stamp, "[%6.2f s] ", Time::time());
  const std::string stamped = stamp + line;
  if (aloud)
    Log(stamped);
  else
    Debug(stamped);
}

void HeadlessNarrator::LateUpdate() {
  // The scene goes first, so its line comes before what the same frame shows of the player in it.
  WatchScene();
  WatchPanels();
  WatchPlayer();
  WatchBackpack();
  WatchLevel();
}

void HeadlessNarrator::WatchScene() {
  if (!world().HasActiveScene() || world().ActiveScene().name() == scene_) return;
  scene_ = world().ActiveScene().name();
  Say("scene " + scene_);
}

void HeadlessNarrator::WatchPanels() {
  bool open = GameUIPanelsManager::IsAnyPanelActive();
  if (open == panelOpen_) return;
  panelOpen_ = open;
  Say(open ? "a panel opens: the player waits" : "the panels close: the player may move");
}

void HeadlessNarrator::WatchPlayer() {
  const PlayerData* player = PlayerData::instance;
  if (!player || !player->playerTransform) return;
  const char* motion = MotionOf(*player);
  const vec3 at = player->playerTransform->transform().Position();
  if (motion != motion_) {
    // At the first sighting motion_ is empty and lastAt_ still (0, 0, 0), so a player first seen
    // diving is placed at `at`.
    const bool tookOff = std::string_view(motion) == "diving" && !motion_.empty();
    motion_ = motion;
    Say(std::string("the player: ") + motion + " at " + Where(tookOff ? lastAt_ : at));
  }
  lastAt_ = at;
}

void HeadlessNarrator::WatchBackpack() {
  Inventory* inventory = backpackAsset_ ? backpackAsset_->ConnectedInventory.Get() : nullptr;
  // Without the comparison the same inventory would be subscribed to again each frame, and one
  // fish would be told many times.
  if (!inventory || inventory == backpack_.Get()) return;
  backpack_ = inventory;
  inventory->ItemValueChangedEvent().Add(
      [this, inventory](const std::string& item, int count) {
        Say("backpack: " + item + " x" + std::to_string(count) + ", " +
            std::to_string(inventory->ItemsCount()) + "/" +
            std::to_string(inventory->CurrentCapacity()) + " in all");
      },
      this);
}

// A scene's first level is where the game stands; each rise after it is news (a bought station).
void HeadlessNarrator::WatchLevel() {
  const CurrentLevel* level = GameResourceManager::Held<&GameResourceManager::levelResource>();
  if (!level || level->value() == level_) return;
  // If the level is 3 when first seen, it is stored in silence, and a later 4 is told as "level
  // 4".
  if (level_ > 0) Say("level " + std::to_string(level->value()));
  level_ = level->value();
}
