// The catalogue of the game's fish and dishes: the templates of the live fish (one per level,
// in level order), of the caught fish as piles show them, and of the dishes. Stations,
// collectors, the backpack's feedback, the level-up panel and saved queues look them up by name
// or by level. A name search gives the first entry of that name (exact, case-sensitive).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/Reflection.h"

class InventoryFishesAndFoodProvider : public engine::DataAsset {
 public:
  // Editor-set, in the order of the game's levels.
  std::vector<const engine::Template*> fishes;         // Fish templates
  std::vector<const engine::Template*> catchedFishes;  // Fish templates with a StackData
  std::vector<const engine::Template*> foods;          // Foods templates with a StackData

  void Fields(engine::FieldVisitor& v);

  // None when no entry has that name.
  const engine::Template* GetLiveFish(std::string_view fishName) const;
  const engine::Template* GetCatchedFish(std::string_view fishName) const;
  const engine::Template* GetFood(std::string_view foodName) const;
  // Entry level - 1 of `fishes`, by place in the list; none outside it.
  const engine::Template* GetFishByLevel(int level) const;

  // What a fish or dish template stands for: a Fish's name and icon, a Foods' name and icon,
  // both empty for another template. Read from the template once, without copying it into the
  // game.
  struct Description {
    std::string name;
    std::string icon;
  };
  const Description& Describe(const engine::Template& entry) const;

 private:
  const engine::Template* GetFish(std::string_view fishName,
                                  const std::vector<const engine::Template*>& list) const;
  const engine::Template* GetFishFood(std::string_view foodName) const;

  mutable std::unordered_map<const engine::Template*, Description> described_;
};
