/*
 * Stretches a two-point line between the target and the player, refreshed every frame so it
 * follows both. Two switches decide whether it is seen: show and hide toggle the renderer
 * component, while Update toggles the line's whole object by whether both ends exist.
 */
#include "game/effects/ArrowRenderer.h"

#include "engine/core/Transform.h"
#include "game/player/PlayerData.h"

using namespace engine;

void ArrowRenderer::Fields(FieldVisitor& v) {
  v.Field("arrowRenderer", arrowRenderer);
  v.Field("lift", lift);
}

// The player is looked up only here; if there is none yet, `arrowStart` stays empty and Update
// keeps the line off.
void ArrowRenderer::Start() {
  if (PlayerData::instance) arrowStart = PlayerData::instance->playerTransform;
}

void ArrowRenderer::ShowArrow() {
  if (arrowRenderer) arrowRenderer->SetEnabled(true);
}

void ArrowRenderer::HideArrow() {
  if (arrowRenderer) arrowRenderer->SetEnabled(false);
}

GameObject* ArrowRenderer::ShownTarget() const {
  const LineRenderer* line = arrowRenderer.Get();
  return line && line->enabled() && line->gameObject().activeInHierarchy() ? arrowTarget.Get()
                                                                           : nullptr;
}

void ArrowRenderer::Update() {
  if (!arrowRenderer) return;
  GameObject& line = arrowRenderer->gameObject();
  if (!arrowTarget || !arrowStart) {
    if (line.activeSelf()) line.SetActive(false);
    return;
  }
  if (!line.activeSelf()) line.SetActive(true);
  LineRenderer& ribbon = *arrowRenderer;
  if (ribbon.positionCount() != 2) ribbon.SetPositionCount(2);
  // Point 0 must be the target: the chevron texture runs from there to the player, and swapping
  // the ends would turn the chevrons round.
  ribbon.SetPosition(0, arrowTarget->transform().Position() + lift);
  ribbon.SetPosition(1, arrowStart->transform().Position() + lift);
}
