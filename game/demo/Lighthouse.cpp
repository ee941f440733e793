/*
 * Starts a coroutine that alternates between waiting and logging for as long as it is resumed.
 */
#include "game/demo/Lighthouse.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/demo/Format.h"

using namespace engine;

void Lighthouse::Fields(FieldVisitor& v) { v.Field("interval", interval); }

void Lighthouse::Start() { StartRoutine(Flash()); }

Routine Lighthouse::Flash() {
  for (int flash = 1;; ++flash) {
    // The wait comes first: with an interval of 1.5 the first flash comes about 1.5 seconds after
    // the start, the second about 3.
    co_await Seconds(interval);
    Log(Format("demo: t=%.2f lighthouse flash %d", Time::time(), flash));
  }
}
