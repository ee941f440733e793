/*
 * Gathers a session's running totals by looking at the game once a frame and listening to its
 * events, and copies them into a row at each sampling time. Money, backpack and plate changes
 * arrive as events; stations, the queue and the player's state are compared with what was seen
 * before. The looks also renew the listeners when a scene brings new objects, while the totals
 * carry on across scenes. Finish has to be called at the end to add the closing row.
 */
#include "app/autoplay/SessionLog.h"

#include <algorithm>

#include "app/autoplay/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "game/catching/AutoFishCollector.h"
#include "game/core/CurrentLevel.h"
#include "game/core/GameResourceManager.h"
#include "game/core/MoneyRecource.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/MoneyStacker.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/Plate.h"
#include "game/kitchen/RailManager.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerFlamingoState.h"
#include "game/player/PlayerMovementManager.h"

using namespace engine;

namespace {
constexpr double kKitchenLookInterval = 1;  // new stations and plates are looked for this often

// Takes the name from two levels above the chef if there are that many, else from the parent, else
// from the chef itself.
std::string StationOf(const Chef& chef) {
  const Transform* station = chef.transform().Parent();
  if (station && station->Parent()) station = station->Parent();
  return station ? station->gameObject().name() : chef.gameObject().name();
}
}  // namespace

void SessionLog::LateUpdate() {
  WatchResources();
  WatchBackpack();
  WatchKitchen();
  WatchQueue();
  WatchPlayer();
  // Credit that OnItem did not use up this frame is dropped, or it would mark a later catch of the
  // player's as a collector's.
  fromCrates_ = 0;
  totals_.billsOnPile = MoneyStacker::StackCount();
  if (Time::time() >= nextSample_) {
    rows_.push_back({Time::time(), totals_});
    // Counts from the planned time, not the actual one, so late frames do not make the samples
    // drift.
    nextSample_ += sampleSeconds;
  }
}

void SessionLog::Finish() {
  // What changed after this frame's look (a dish launched by a later animation event).
  CountDishes();
  totals_.billsOnPile = MoneyStacker::StackCount();
  if (idleNow_) idle_.back().end = Time::time();
  // A row already taken in this frame is replaced, so the closing totals win and no time appears
  // twice.
  if (!rows_.empty() && rows_.back().time >= Time::time()) rows_.pop_back();
  rows_.push_back({Time::time(), totals_});
}

void SessionLog::OnDestroy() {
  if (resources_) MoneyRecource::UnRegisterChangeEvent(this, &SessionLog::OnMoney);
}

// Each scene has its own resource manager, whose end drops the listeners: listen anew.
void SessionLog::WatchResources() {
  if (GameResourceManager::Instance != resources_.Get()) {
    resources_ = GameResourceManager::Instance;
    if (resources_) {
      // Starts from the value the new manager holds, so the money a scene begins with counts as
      // neither earned nor spent.
      lastMoney_ = totals_.money = MoneyRecource::Value;
      MoneyRecource::RegisterChangeEvent(this, &SessionLog::OnMoney);
    }
  }
  if (!resources_) return;
  int level = CurrentLevel::Value;
  if (level != totals_.level) {
    totals_.level = level;
    // Only the first arrival at a level is timed; coming back to it later adds nothing.
    if (std::none_of(levels_.begin(), levels_.end(), [&](auto& l) { return l.first == level; }))
      levels_.emplace_back(level, Time::time());
  }
}

void SessionLog::OnMoney(int value) {
  if (value > lastMoney_) totals_.earned += value - lastMoney_;
  if (value < lastMoney_) totals_.spent += lastMoney_ - value;
  lastMoney_ = totals_.money = value;
}

// The backpack's counts going up are catches (by the player or a collector), going down
// deliveries to a station.
void SessionLog::WatchBackpack() {
  ScriptableInventory* asset = Assets::Find<ScriptableInventory>("Backpack");
  Inventory* inventory = asset ? asset->ConnectedInventory.Get() : nullptr;
  if (!inventory || inventory == backpack_.Get()) return;
  backpack_ = inventory;
  // What the new backpack already holds is the starting point, so it is not taken for a catch at
  // the next change.
  held_.clear();
  for (const auto& [item, count] : inventory->InventoryItems()) held_[item] = count;
  inventory->ItemValueChangedEvent().Add(this, &SessionLog::OnItem);
}

void SessionLog::OnItem(const std::string& item, int count) {
  int& held = held_[item];
  if (count > held) {
    totals_.caught[item] += count - held;
    // If the count goes from 2 to 5 with a credit of 2, three are caught, two of them from
    // collectors, and the credit is used up.
    if (const int handed = std::min(count - held, fromCrates_); handed > 0) {
      totals_.fromCollectors[item] += handed;
      fromCrates_ -= handed;
    }
  }
  if (count < held) totals_.delivered[item] += held - count;
  held = count;
}

void SessionLog::WatchKitchen() {
  const float step = Time::deltaTime();
  // Covers the stations found by earlier looks; one found further down starts to gather idle time
  // in the next frame.
  for (Station& station : stations_) {
    Chef* chef = station.chef.Get();
    if (chef && chef->gameObject().activeInHierarchy() && !chef->isCooking)
      totals_.stationIdle[station.name] += step;
  }
  CountDishes();
  if (Time::time() < nextKitchenLook_) return;
  nextKitchenLook_ = Time::time() + kKitchenLookInterval;
  std::erase_if(stations_, [&](const Station& s) {
    if (s.chef) return false;
    // Keeps the station's part of the sum in CountDishes, because its deliveries stay in the
    // totals. Without it, fish left uncooked there would suddenly count as dishes.
    settledDishes_ += s.firstCount - s.lastCount;  // a station of a scene that ended
    return true;
  });
  for (Chef* chef : world().FindObjectsOfType<Chef>()) {
    if (std::any_of(stations_.begin(), stations_.end(),
                    [&](const Station& s) { return s.chef.Get() == chef; }))
      continue;
    stations_.push_back({chef, StationOf(*chef), chef->FoodCount(), chef->FoodCount()});
    // Leaves the time alone if a station of that name is known from an earlier scene.
    totals_.stationIdle.try_emplace(stations_.back().name, 0);
  }
  std::erase_if(crates_, [](const Ref<StackPivot>& c) { return !c; });
  for (AutoFishCollector* collector : world().FindObjectsOfType<AutoFishCollector>()) {
    StackPivot* crate = collector->stackPivot.Get();
    // Each crate is listened to once, even if several collectors share it; a second listener would
    // count its fish twice.
    if (!crate || std::any_of(crates_.begin(), crates_.end(),
                              [&](const Ref<StackPivot>& c) { return c.Get() == crate; }))
      continue;
    crates_.push_back(crate);
    crate->ItemRemovedEvent.Add(this, &SessionLog::OnCrateEmptied);
  }
  std::erase_if(plates_, [](const Ref<Plate>& p) { return !p; });
  for (RailManager* rail : world().FindObjectsOfType<RailManager>()) {
    std::vector<Plate*> plates;
    rail->gameObject().GetComponentsInChildren(plates, true);
    for (Plate* plate : plates) {
      if (std::any_of(plates_.begin(), plates_.end(),
                      [&](const Ref<Plate>& p) { return p.Get() == plate; }))
        continue;
      plates_.push_back(plate);
      plate->EmptyEvent.Add(this, &SessionLog::OnPlateEmptied);
    }
  }
}

// A station's stored count is the fish delivered to it and not yet gone out as dishes, so the
// dishes cooked are the fish delivered less what the stations hold now beyond what they held
// when first seen. (Watching the count fall would miss a dish that leaves in the frame a fish
// arrives.)
void SessionLog::CountDishes() {
  // A station first seen with 2 fish, given 10 and now holding 3, has cooked 10 + 2 - 3 = 9. A
  // chef that is gone keeps its last known count.
  long long cooked = settledDishes_;
  for (const auto& [fish, count] : totals_.delivered) cooked += count;
  for (Station& station : stations_) {
    if (const Chef* chef = station.chef.Get()) station.lastCount = chef->FoodCount();
    cooked += station.firstCount - station.lastCount;
  }
  totals_.dishesCooked = static_cast<int>(cooked);
}

void SessionLog::OnPlateEmptied(Plate&) { ++totals_.dishesServed; }

// A customer leaves the cashier's queue when it has paid.
void SessionLog::WatchQueue() {
  auto* queue = CashierWaitingQueue::Instance;
  const double now = Time::time();
  // Runs before newcomers are added. A wait lasts from the frame the customer was first seen in
  // the queue to the frame it is missing from it.
  std::erase_if(queued_, [&](const Queued& q) {
    bool still = queue && q.customer &&
                 std::any_of(queue->WaitingItems().begin(), queue->WaitingItems().end(),
                             [&](const auto& c) { return c.Get() == q.customer.Get(); });
    if (still) return false;
    if (q.customer) {  // a scene that ends takes its queue along: no one paid
      ++totals_.customersPaid;
      totals_.waitedSeconds += now - q.since;
      waits_.emplace_back(now, now - q.since);
    }
    return true;
  });
  if (!queue) return;
  for (const auto& customer : queue->WaitingItems())
    if (customer && std::none_of(queued_.begin(), queued_.end(), [&](const Queued& q) {
          return q.customer.Get() == customer.Get();
        }))
      queued_.push_back({customer, now});
}

void SessionLog::WatchPlayer() {
  const AutoPlayer* judge = player.Get();
  const bool idle = judge && judge->IsIdle();
  if (idle) totals_.idleSeconds += Time::deltaTime();
  // A moment opens on the first idle frame with no length, and each further idle frame moves its
  // end. The push must come first, since the next line needs an entry to extend.
  if (idle && !idleNow_) idle_.push_back({Time::time(), Time::time()});
  if (idle) idle_.back().end = Time::time();
  idleNow_ = idle;
  const PlayerData* player = PlayerData::instance;
  const PlayerMovementManager* movement = player ? player->movementStateManager.Get() : nullptr;
  const bool riding =
      movement && dynamic_cast<const PlayerFlamingoState*>(movement->CurrentState());
  // Counts only the change from not riding to riding, so a ride of many frames is one ride.
  if (riding && !riding_) ++totals_.rides;
  if (riding) totals_.ridingSeconds += Time::deltaTime();
  riding_ = riding;
}
