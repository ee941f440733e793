// A serving rail: the plates that travel round it and the seats beside it. Every plate is, at
// any moment, in exactly one place: free for a chef (`emptyPlates`), reserved by a chef (in no
// list), carrying a dish no one has claimed (`filledPlates`), or claimed by a customer
// (`pickedPlates`); holding a plate out of the lists is what keeps two chefs or two customers
// from ever getting the same one. The number of plates that carry food (filled and claimed) is
// stored under `railName`, and the dish each of them carries beside it, so a restart fills that
// many plates again with the same dishes, whichever station made them (a save that names no
// dish, or one the catalogue does not have, gets a dish of `chef`).
//
// The plates move by the scene's own motion (the rail's animator); nothing here moves them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/inventory/InventoryFishesAndFoodProvider.h"
#include "game/kitchen/Plate.h"
#include "game/kitchen/RailChiar.h"

class Chef;

class RailManager : public engine::Component {
 public:
  // Editor-set.
  std::string railName;                         // the key of the stored count
  std::vector<engine::Ref<RailChiar>> chairs;   // reordered at random as seats are taken
  engine::Ref<engine::GameObject> tipArea;      // where eating customers drop their tips
  std::vector<engine::Ref<Plate>> emptyPlates;  // all the rail's plates, to begin with
  int _chefCount = 1;                           // chefs serving this rail
  engine::Ref<Chef>
      chef;  // a rail without one restores nothing; its dishes stand in for unknown ones
  InventoryFishesAndFoodProvider* fishProvider = nullptr;  // finds a stored dish by its name

  void Fields(engine::FieldVisitor& v);

  int ChefCount() const { return _chefCount; }
  bool HasEmptyPlate() const { return !emptyPlates.empty(); }
  bool HasFilledPlate(int& count) const;
  // Reserves the empty plate nearest to `position` (the earlier one on a tie) and gives its
  // distance; none and an infinite distance when there is none.
  float GetClosestEmptyPlate(engine::vec3 position, engine::Ref<Plate>& plate);
  // Claims the filled plate nearest to `position` for a customer: it moves to `pickedPlates`.
  bool GetFilledPlate(engine::vec3 position, engine::Ref<Plate>& plate);
  // A chef has put a dish on its reserved plate.
  void AddFilledPlate(Plate& plate);
  bool HasEmptyChair() const;
  // Shuffles the seats, then takes the first free one; none when all are taken.
  RailChiar* GetEmptyChair();
  // Fills as many plates as the store says with the dishes stored (before the first frame).
  void Load();

  const std::vector<engine::Ref<Plate>>& filledPlates() const { return filled_; }
  const std::vector<engine::Ref<Plate>>& pickedPlates() const { return picked_; }
  // The stored count of plates carrying food.
  int PlateCount() const;
  // The key of the stored dishes: their names, one per plate carrying food, as a JSON array.
  std::string DishesKey() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetPlateCount(int count);
  // The plate a customer has eaten from is free again.
  void OnEatPlateFood(Plate& plate);
  // Notes the dish now on `plate` (none: the plate is free) and stores the rail's dishes.
  void NoteDish(Plate& plate, bool carries);
  void SaveDishes();
  // The names stored under DishesKey(); none for no value, or one that cannot be read (kept
  // aside as it was, with a line in the log).
  std::vector<std::string> StoredDishes();

  std::vector<engine::Ref<Plate>> filled_;
  std::vector<engine::Ref<Plate>> picked_;
  std::vector<engine::Ref<Plate>> all_;  // every plate, heard until the rail ends
  std::vector<std::string> dishes_;      // the dish on each plate of `all_`, empty for none
};
