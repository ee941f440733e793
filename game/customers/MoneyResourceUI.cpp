/*
 * Mirrors the money value into a text widget by listening to it from Start until OnDestroy.
 */
#include "game/customers/MoneyResourceUI.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/MoneyRecource.h"

void MoneyResourceUI::Fields(engine::FieldVisitor& v) {
  v.Field("moneyRecource", moneyRecource);
  v.Field("txtValue", txtValue);
  v.Field("moneyPrefab2D", moneyPrefab2D);
  v.Field("moneyTargets", moneyTargets);
  v.Field("canvas", canvas);
}

void MoneyResourceUI::Start() {
  if (!moneyRecource) {
    engine::Log(name() + ": MoneyResourceUI has no moneyRecource; the counter shows nothing");
    return;
  }
  moneyRecource->RegisterListener(this, &MoneyResourceUI::Show);
  // Shown once directly, so the counter has the present amount before any change is announced.
  Show(moneyRecource->value());
}

void MoneyResourceUI::OnDestroy() {
  if (moneyRecource) moneyRecource->UnRegisterListener(this, &MoneyResourceUI::Show);
  // Cleared only if it still points here, so a newer counter's registration survives the end of an
  // older one.
  if (instance == this) instance = nullptr;
}

void MoneyResourceUI::Show(int money) {
  if (txtValue) txtValue->text = std::to_string(money);
}
