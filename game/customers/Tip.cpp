#include "game/customers/Tip.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/MoneyRecource.h"
#include "game/core/Tags.h"
#include "game/customers/MoneyIcon.h"
#include "game/customers/MoneyResourceUI.h"
#include "game/customers/MoneyStacker.h"

using namespace engine;

void Tip::Fields(FieldVisitor& v) {
  v.Field("moneyPrefab2D", moneyPrefab2D);
  v.Field("graphics", graphics);
  v.Field("collider", collider);
}

// The icon's 5 is paid with the rest, at once: a tip is stored nowhere, so money that waited
// for the icon would be lost to a quit during its flight.
void Tip::OnTriggerEnter(Collider& other) {
  if (picked_ || !other.gameObject().CompareTag(Tags::Player)) return;
  picked_ = true;
  MoneyRecource::Value += 10 * Random::Range(3, 6) + kBillValue;
  if (graphics) graphics->SetActive(false);
  if (collider) collider->SetEnabled(false);
  StartRoutine(Spawn2DResource());
}

Routine Tip::Spawn2DResource() {
  const MoneyResourceUI* counter = MoneyResourceUI::instance;
  co_await FlyMoneyIcon(moneyPrefab2D, counter ? counter->canvas : nullptr,
                        counter ? counter->moneyTargets : nullptr, transform().Position());
  Destroy(gameObject());
}
