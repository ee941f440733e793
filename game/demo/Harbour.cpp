/*
 * Counts this launch in the prefs on waking, then schedules a single gull at start. When the delay
 * has passed, one child is drawn at random and the gull is instantiated under it.
 */
#include "game/demo/Harbour.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/prefs/Prefs.h"
#include "game/core/StoreKeys.h"
#include "game/demo/Format.h"

using namespace engine;

void Harbour::Fields(FieldVisitor& v) {
  v.Field("gull", gull);
  v.Field("gullDelay", gullDelay);
}

void Harbour::Awake() {
  int launches = Prefs::GetInt(StoreKeys::DemoLaunches) + 1;
  Prefs::SetInt(StoreKeys::DemoLaunches, launches);
  Log(Format("demo: the harbour opens (launch %d on this save)", launches));
}

void Harbour::Start() {
  Invoke([this] { SpawnGull(); }, gullDelay);
}

void Harbour::SpawnGull() {
  // The children are counted when the delay ends, not at start. The upper bound of the draw is
  // exclusive, so three children give index 0, 1 or 2.
  if (!gull || transform().ChildCount() == 0) return;
  Transform& buoy = transform().GetChild(Random::Range(0, int(transform().ChildCount())));
  Instantiate(*gull, &buoy);
}
