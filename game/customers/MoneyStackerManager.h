// The scene's front of the money pile: paying customers drop their bills through its single
// instance, and the player collects the pile by walking into its zone (entering only: bills
// that land while the player stays inside wait for the next visit).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/core/SimpleTrigger.h"
#include "game/customers/MoneyStacker.h"

class MoneyStackerManager : public engine::Component {
 public:
  static inline MoneyStackerManager* Instance = nullptr;

  engine::Ref<MoneyStacker> moneyStacker;  // editor-set
  engine::Ref<SimpleTrigger> trigger;      // editor-set: the collect zone

  void Fields(engine::FieldVisitor& v);

  void AddMoney(engine::vec3 spawnPosition);

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnEnter(engine::Collider& other);
};
