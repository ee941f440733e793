/*
 * Switches a dish's parts on and off and plays its puff, skipping each reference that is unset.
 */
#include "game/inventory/Foods.h"

#include "engine/core/World.h"

void Foods::Fields(engine::FieldVisitor& v) {
  v.Field("foodName", foodName);
  v.Field("foodPrise", foodPrise);
  v.Field("chopsSticks", chopsSticks);
  v.Field("foodGraphics", foodGraphics);
  v.Field("foodIcon", foodIcon);
  v.Field("cloudExplotion", cloudExplotion);
}

void Foods::SetChopSticksActive(bool isActive) {
  if (chopsSticks) chopsSticks->SetActive(isActive);
}

void Foods::SpawnFood() {
  if (foodGraphics) foodGraphics->SetActive(true);
  if (cloudExplotion) cloudExplotion->Play();
}

void Foods::DestoryWithParticle(float duration) {
  if (foodGraphics) foodGraphics->SetActive(false);
  if (cloudExplotion) cloudExplotion->Play();
  // Only the destruction waits: the graphics are already hidden, and a puff under this object has
  // `duration` seconds left to play.
  world().Destroy(gameObject(), duration);
}
