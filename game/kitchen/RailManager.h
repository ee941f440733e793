// A serving rail: the plates that travel round it and the seats beside it. Every plate is, at
// any moment, in exactly one place: free for a chef (`emptyPlates`), reserved by a chef (in no
// list), carrying a dish no one has claimed (`filledPlates`), or claimed by a customer
// (`pickedPlates`); holding a plate out of the lists is what keeps two chefs or two customers
// from ever getting the same one. The number of plates that carry food (filled and claimed) is
// stored under `railName`, so a restart fills that many plates again with dishes of `chef`.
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
  engine::Ref<Chef> chef;                       // whose dishes refill plates on a restart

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
  // Fills as many plates as the store says with dishes of `chef` (before the first frame).
  void Load();

  const std::vector<engine::Ref<Plate>>& filledPlates() const { return filled_; }
  const std::vector<engine::Ref<Plate>>& pickedPlates() const { return picked_; }
  // The stored count of plates carrying food.
  int PlateCount() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetPlateCount(int count);
  // The plate a customer has eaten from is free again.
  void OnEatPlateFood(Plate& plate);

  std::vector<engine::Ref<Plate>> filled_;
  std::vector<engine::Ref<Plate>> picked_;
  std::vector<engine::Ref<Plate>> all_;  // every plate, heard until the rail ends
};
