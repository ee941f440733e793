#include "game/kitchen/RailManager.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/prefs/Prefs.h"
#include "game/kitchen/Chef.h"

using namespace engine;

namespace {

// Takes the plate of `plates` nearest to `position` (the earlier one on a tie) out of it and
// gives its distance; none and an infinite distance for no plate.
float TakeNearest(std::vector<Ref<Plate>>& plates, vec3 position, Ref<Plate>& plate) {
  float distance = std::numeric_limits<float>::infinity();
  auto nearest = plates.end();
  for (auto it = plates.begin(); it != plates.end(); ++it) {
    if (!*it) continue;
    const float d = glm::distance((*it)->transform().Position(), position);
    if (d < distance) {
      distance = d;
      nearest = it;
    }
  }
  plate = nullptr;
  if (nearest != plates.end()) {
    plate = *nearest;
    plates.erase(nearest);
  }
  return distance;
}

}  // namespace

void RailManager::Fields(FieldVisitor& v) {
  v.Field("railName", railName);
  v.Field("chairs", chairs);
  v.Field("tipArea", tipArea);
  v.Field("emptyPlates", emptyPlates);
  v.Field("_chefCount", _chefCount);
  v.Field("chef", chef);
}

void RailManager::Start() {
  all_ = emptyPlates;
  for (const Ref<Plate>& plate : all_)
    if (plate) plate->EmptyEvent.Add(this, &RailManager::OnEatPlateFood);
  Load();
}

void RailManager::OnDestroy() {
  for (const Ref<Plate>& plate : all_)
    if (plate) plate->EmptyEvent.Remove(this, &RailManager::OnEatPlateFood);
}

int RailManager::PlateCount() const { return Prefs::GetInt(railName, 0); }

void RailManager::SetPlateCount(int count) { Prefs::SetInt(railName, count); }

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
  picked_.push_back(plate);
  return true;
}

void RailManager::AddFilledPlate(Plate& plate) {
  filled_.emplace_back(&plate);
  SetPlateCount(PlateCount() + 1);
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
  for (int restored = PlateCount(); restored > 0 && HasEmptyPlate(); --restored) {
    Ref<Plate> plate;
    GetClosestEmptyPlate(transform().Position(), plate);
    const Template* dish = chef->GetFood();
    if (!plate || !dish) break;
    GameObject& copy = Instantiate(*dish, plate->transform().Position(), quat(1, 0, 0, 0));
    auto* item = copy.GetComponent<StackData>();
    if (!item) {  // not a dish: the plate stays free
      world().Destroy(copy);
      emptyPlates.push_back(plate);
      break;
    }
    plate->AddItem(*item);
    filled_.push_back(plate);
  }
}

void RailManager::OnEatPlateFood(Plate& plate) {
  const auto claimed = std::find(picked_.begin(), picked_.end(), &plate);
  if (claimed == picked_.end()) return;  // raised twice, or for a plate no customer holds
  picked_.erase(claimed);
  emptyPlates.emplace_back(&plate);
  SetPlateCount(PlateCount() - 1);
}
