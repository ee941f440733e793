// The cash counter of the HUD: shows Cash and follows every write of it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIText.h"

class CashUIManager : public engine::Component {
 public:
  engine::Ref<engine::UIText> amountTxt;

  void Fields(engine::FieldVisitor& v) { v.Field("amountTxt", amountTxt); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int amount);
};
