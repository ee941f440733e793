/*
 * Moves a rail's plates between three lists and stores what they carry, so that the rail can be
 * filled again on the next start. A plate leaves emptyPlates for a station, enters filled_ with
 * its dish, goes to picked_ when a customer claims it and returns to emptyPlates when its
 * EmptyEvent reports the dish eaten. all_ keeps every plate in its starting order, with dishes_
 * beside it index by index. The stored count and names change when a plate is filled or eaten, not
 * when it is claimed.
 */
#include "game/kitchen/RailManager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/JsonFile.h"
#include "engine/prefs/Prefs.h"
#include "game/core/StoreKeys.h"
#include "game/inventory/Foods.h"
#include "game/kitchen/Chef.h"

using namespace engine;

namespace {

// Takes the plate of `plates` nearest to `position` (the earlier one on a tie) out of it and
// gives its distance; none and an infinite distance for no plate.
float TakeNearest(std::vector<Ref<Plate>>& plates, vec3 position, Ref<Plate>& plate) {
  float distance = std::numeric_limits<float>::infinity();
  auto nearest = plates.end();
  for (auto it = plates.begin(); it != plates.end(); ++it) {
    // Dead references are passed over and stay in the list.
    if (!*it) continue;
    const float d = glm::distance((*it)->transform().Position(), position);
    if (d < distance) {
      distance = d;
      nearest = it;
    }
  }
  plate = nullptr;
  if (nearest != plates.end()) {
    // Copied out first, since erase invalidates the iterator.
    plate = *nearest;
    plates.erase(nearest);
  }
  return distance;
}

// The name of the dish on top of `plate`; empty for none.
std::string DishOn(Plate& plate) {
  const StackPivot* pile = plate.stackPivot.Get();
  if (!pile || !pile->HasAnyItem() || !pile->stackedItems().back()) return {};
  const Foods* dish = pile->stackedItems().back()->GetComponent<Foods>();
  return dish ? dish->foodName : std::string();
}

}  // namespace

void RailManager::Fields(FieldVisitor& v) {
  v.Field("railName", railName);
  v.Field("chairs", chairs);
  v.Field("tipArea", tipArea);
  v.Field("emptyPlates", emptyPlates);
  v.Field("_chefCount", _chefCount);
  v.Field("chef", chef);
  v.Field("fishProvider", fishProvider);
}

void RailManager::Start() {
  // Taken before Load, which removes plates from emptyPlates. Handlers are added and removed
  // through all_, because a plate may be in any list, or in none, by then.
  all_ = emptyPlates;
  dishes_.assign(all_.size(), std::string());
  for (const Ref<Plate>& plate : all_)
    if (plate) plate->EmptyEvent.Add(this, &RailManager::OnEatPlateFood);
  Load();
}

void RailManager::OnDestroy() {
  for (const Ref<Plate>& plate : all_)
    if (plate) plate->EmptyEvent.Remove(this, &RailManager::OnEatPlateFood);
}

// The rail's name is itself the key, so two rails of the same name would share one count.
int RailManager::PlateCount() const { return Prefs::GetInt(railName, 0); }

void RailManager::SetPlateCount(int count) { Prefs::SetInt(railName, count); }

std::string RailManager::DishesKey() const { return StoreKeys::RailDishes(railName); }

void RailManager::NoteDish(Plate& plate, bool carries) {
  // The position in all_ is also the dish's index in dishes_; a plate that is not this rail's is
  // ignored.
  const auto at = std::find(all_.begin(), all_.end(), &plate);
  if (at == all_.end()) return;
  dishes_[static_cast<size_t>(at - all_.begin())] = carries ? DishOn(plate) : std::string();
  SaveDishes();
}

void RailManager::SaveDishes() {
  Json names = Json::array();
  // Empty plates are left out, so the stored list tells which dishes there are but not on which
  // plate: "", "Tuna", "", "Snapper" is stored as two names.
  for (const std::string& dish : dishes_)
    if (!dish.empty()) names.push_back(dish);
  // With the replace handler a name that is not valid UTF-8 is stored with substitute characters;
  // the default handler would throw.
  Prefs::SetString(DishesKey(), names.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::vector<std::string> RailManager::StoredDishes() {
  const std::string key = DishesKey();
  if (!Prefs::HasKey(key)) return {};
  const std::string text(Prefs::GetString(key));
  std::string why;
  const std::optional<Json> stored = ParseJson(text, why);
  if (stored && !stored->is_array()) why = "not a list";
  std::vector<std::string> names;
  // An empty why stands for success, and stored is dereferenced on the strength of it, so
  // ParseJson has to fill why whenever it gives no value.
  if (why.empty())
    for (const Json& entry : *stored) {
      if (!entry.is_string()) {
        why = "an entry is not a text";
        break;
      }
      names.push_back(entry.get<std::string>());
    }
  if (why.empty()) return names;
  Log(name() + ": the dishes stored under \"" + key + "\" cannot be read (" + why +
      "); the plates get the station's dishes, and the value is kept under \"" +
      StoreKeys::Unreadable(key) + "\"");
  // The copy is needed because the next SaveDishes overwrites the original key.
  Prefs::SetString(StoreKeys::Unreadable(key), text);
  return {};
}

bool RailManager::HasFilledPlate(int& count) const {
  count = static_cast<int>(filled_.size());
  return count > 0;
}

float RailManager::GetClosestEmptyPlate(vec3 position, Ref<Plate>& plate) {
  return TakeNearest(emptyPlates, position, plate);
}

bool RailManager::GetFilledPlate(vec3 position, Ref<Plate>& plate) {
  TakeNearest(filled_, position, plate);
  if (!plate) return false;
  // The count stays as it is: a claimed plate is still stored until its dish is eaten, so with
  // three filled and one claimed a restart restores three.
  picked_.push_back(plate);
  return true;
}

void RailManager::AddFilledPlate(Plate& plate) {
  // The dish must be on the plate's pile by now, as NoteDish reads its name from there.
  filled_.emplace_back(&plate);
  SetPlateCount(PlateCount() + 1);
  NoteDish(plate, true);
}

bool RailManager::HasEmptyChair() const {
  return std::any_of(chairs.begin(), chairs.end(),
                     [](const Ref<RailChiar>& chair) { return chair && !chair->isFull; });
}

RailChiar* RailManager::GetEmptyChair() {
  // A fresh key per seat, drawn in the list's order; the seats then follow their keys.
  std::vector<std::pair<float, Ref<RailChiar>>> keyed;
  keyed.reserve(chairs.size());
  for (const Ref<RailChiar>& chair : chairs) keyed.emplace_back(Random::value(), chair);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The shuffled order is written back, so the first free seat found below is a random one. Full
  // and missing seats draw a key too, which keeps the number of draws the same on each call.
  for (size_t i = 0; i < keyed.size(); ++i) chairs[i] = keyed[i].second;
  for (const Ref<RailChiar>& chair : chairs)
    if (chair && !chair->isFull) {
      chair->isFull = true;
      return chair.Get();
    }
  return nullptr;
}

void RailManager::Load() {
  if (!chef) return;
  const std::vector<std::string> stored = StoredDishes();
  size_t next = 0;
  for (int restored = PlateCount(); restored > 0 && HasEmptyPlate(); --restored) {
    Ref<Plate> plate;
    GetClosestEmptyPlate(transform().Position(), plate);
    const Template* dish =
        next < stored.size() && fishProvider ? fishProvider->GetFood(stored[next]) : nullptr;
    // Advances even when the name gave no dish, so the later names keep their turn: if the second
    // of three is unknown, that plate gets the chef's dish and the third still gets its own.
    ++next;
    if (!dish) dish = chef->GetFood();
    if (!plate || !dish) break;
    GameObject& copy = Instantiate(*dish, plate->transform().Position(), quat(1, 0, 0, 0));
    auto* item = copy.GetComponent<StackData>();
    if (!item) {  // not a dish: the plate stays free
      world().Destroy(copy);
      emptyPlates.push_back(plate);
      break;
    }
    plate->AddItem(*item);
    // Not through AddFilledPlate, which would count a plate that the stored count already
    // includes.
    filled_.push_back(plate);
    const auto at = std::find(all_.begin(), all_.end(), plate);
    if (at != all_.end()) dishes_[static_cast<size_t>(at - all_.begin())] = DishOn(*plate);
  }
  if (!filled_.empty()) SaveDishes();  // what the plates carry now, if a stand-in was needed
}

void RailManager::OnEatPlateFood(Plate& plate) {
  const auto claimed = std::find(picked_.begin(), picked_.end(), &plate);
  if (claimed == picked_.end()) return;  // raised twice, or for a plate no customer holds
  picked_.erase(claimed);
  emptyPlates.emplace_back(&plate);
  // The check above lets each claim lower the count just once.
  SetPlateCount(PlateCount() - 1);
  NoteDish(plate, false);
}
