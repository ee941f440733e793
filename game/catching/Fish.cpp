/*
 * Adds the fish's fields to the base's and decides whether it may be caught.
 */
#include "game/catching/Fish.h"

#include "game/core/CurrentLevel.h"

void Fish::Fields(engine::FieldVisitor& v) {
  Catchable::Fields(v);
  v.Field("fishName", fishName);
  v.Field("fishIcon", fishIcon);
  v.Field("RequiredLevel", RequiredLevel);
  v.Field("stackData", stackData);
}

// With RequiredLevel 3 it is locked at level 2.
bool Fish::IsLocked() const { return CurrentLevel::Value < RequiredLevel; }

bool Fish::CanCatched() const { return !IsLocked() && isCatchable; }
