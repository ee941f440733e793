/*
 * Turns trigger contacts into log lines and keeps the visit count and the occupied flag, both
 * updated before the line is written.
 */
#include "game/demo/GateLog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/demo/Format.h"

using namespace engine;

void GateLog::Fields(FieldVisitor& v) {
  v.Field("visits", visits);
  v.Field("occupied", occupied);
}

void GateLog::OnTriggerEnter(Collider& other) {
  ++visits;
  occupied = true;
  // Format hands its arguments to snprintf, which cannot take a std::string, hence c_str(). The
  // strings live until the whole statement ends.
  Log(Format("demo: t=%.2f %s walks into %s", Time::time(), other.name().c_str(), name().c_str()));
}

void GateLog::OnTriggerExit(Collider& other) {
  occupied = false;
  Log(Format("demo: t=%.2f %s leaves %s", Time::time(), other.name().c_str(), name().c_str()));
}
