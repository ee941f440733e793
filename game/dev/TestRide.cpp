/*
 * Drag and touch handlers, connected at start, only set `move_`; Update turns it into motion, so
 * the object keeps moving between drag events.
 */
#include "game/dev/TestRide.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/player/InputProvider.h"

using namespace engine;

void TestRide::Fields(FieldVisitor& v) {
  v.Field("inputProvider", inputProvider);
  v.Field("Speed", Speed);
}

void TestRide::Start() {
  if (!inputProvider) return;
  inputProvider->AddOnDrag(this, &TestRide::OnDrag);
  inputProvider->AddOnTouch(this, &TestRide::OnTouch);
}

// Scaled by frame time: a unit direction at power 0.5 with `Speed` 5 covers 2.5 units a second.
void TestRide::Update() { transform().Translate(move_ * Speed * Time::deltaTime()); }
