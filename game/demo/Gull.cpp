/*
 * Logs the landing, schedules the destruction of its own object at once, and logs the departure
 * when that destruction comes.
 */
#include "game/demo/Gull.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/demo/Format.h"

using namespace engine;

void Gull::Fields(FieldVisitor& v) { v.Field("stay", stay); }

void Gull::Start() {
  // Needs a parent: the harbour spawns the gull under a buoy.
  Log(Format("demo: t=%.2f a gull lands on %s", Time::time(),
             transform().Parent()->gameObject().name().c_str()));
  Destroy(gameObject(), stay);
}

void Gull::OnDestroy() { Log(Format("demo: t=%.2f the gull flies off", Time::time())); }
