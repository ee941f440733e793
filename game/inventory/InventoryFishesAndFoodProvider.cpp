/*
 * Answers lookups by name or level with templates from the three lists. Every name search ends in
 * GetFish, which asks Describe for each entry's name. Describe inspects a template on first need
 * and remembers the result, so later searches cost only map lookups.
 */
#include "game/inventory/InventoryFishesAndFoodProvider.h"

#include "engine/data/TemplateInspection.h"
#include "game/catching/Fish.h"
#include "game/inventory/Foods.h"

using engine::Template;

void InventoryFishesAndFoodProvider::Fields(engine::FieldVisitor& v) {
  v.Field("fishes", fishes);
  v.Field("catchedFishes", catchedFishes);
  v.Field("foods", foods);
}

const Template* InventoryFishesAndFoodProvider::GetLiveFish(std::string_view fishName) const {
  return GetFish(fishName, fishes);
}

const Template* InventoryFishesAndFoodProvider::GetCatchedFish(std::string_view fishName) const {
  return GetFish(fishName, catchedFishes);
}

const Template* InventoryFishesAndFoodProvider::GetFood(std::string_view foodName) const {
  return GetFishFood(foodName);
}

const Template* InventoryFishesAndFoodProvider::GetFishByLevel(int level) const {
  // Levels count from 1: with 5 fishes, level 5 reads index 4, while 0 and 6 give none.
  if (level < 1 || level > static_cast<int>(fishes.size())) return nullptr;
  return fishes[static_cast<size_t>(level - 1)];
}

const Template* InventoryFishesAndFoodProvider::GetFish(
    std::string_view fishName, const std::vector<const Template*>& list) const {
  // Empty slots in the list are skipped, since Describe needs a real template.
  for (const Template* entry : list)
    if (entry && Describe(*entry).name == fishName) return entry;
  return nullptr;
}

const Template* InventoryFishesAndFoodProvider::GetFishFood(std::string_view foodName) const {
  return GetFish(foodName, foods);
}

const InventoryFishesAndFoodProvider::Description& InventoryFishesAndFoodProvider::Describe(
    const Template& entry) const {
  // The key is the template's address, so a name changed after the first inspection is not
  // noticed.
  auto known = described_.find(&entry);
  if (known != described_.end()) return known->second;
  engine::TemplateInspection inspection(entry);
  Description description;
  if (const auto* fish = inspection.root().GetComponent<Fish>())
    description = {fish->fishName, fish->fishIcon};
  else if (const auto* food = inspection.root().GetComponent<Foods>())
    description = {food->foodName, food->foodIcon};
  // A template that is neither fish nor dish is remembered too, with empty texts. The returned
  // reference survives later insertions, because an unordered_map does not move its elements when
  // it grows.
  return described_.emplace(&entry, std::move(description)).first->second;
}
