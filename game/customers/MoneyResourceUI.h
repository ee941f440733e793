// The money counter of the screen: shows the player's money and follows every change of it.
// Flying money icons land on it (tips find its canvas and target through `instance`).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"

class MoneyRecource;

class MoneyResourceUI : public engine::Component {
 public:
  static inline MoneyResourceUI* instance = nullptr;

  // Editor-set.
  MoneyRecource* moneyRecource = nullptr;
  engine::Ref<engine::UIText> txtValue;
  const engine::Template* moneyPrefab2D = nullptr;  // the icon tips fly to the counter
  engine::Ref<engine::GameObject> moneyTargets;     // where flying icons land
  engine::Ref<engine::Canvas> canvas;               // where they fly

  void Fields(engine::FieldVisitor& v);

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int money);
};
