#include "game/tutorials/TutorialBase.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Tags.h"
#include "game/player/PlayerData.h"

using namespace engine;

void TutorialBase::Fields(FieldVisitor& v) { v.Field("arrowRenderer", arrowRenderer); }

void TutorialBase::Awake() { prefsKey_ = gameObject().name(); }

bool TutorialBase::IsDone() const { return Prefs::GetInt(prefsKey_, 0) == 1; }

void TutorialBase::SetIsDone(bool done) { Prefs::SetInt(prefsKey_, done ? 1 : 0); }

void TutorialBase::Play(std::function<void()> done) {
  if (IsDone()) {
    if (done) done();
    return;
  }
  StartRoutine(PlayAndMark(std::move(done)));
}

Routine TutorialBase::PlayAndMark(std::function<void()> done) {
  co_await TutorialProcess();
  SetIsDone(true);
  if (done) done();
}

void TutorialBase::UpdatePLayerTarget(GameObject* target, GameObject* shopDoors) {
  if (!target) return;
  GameObject* player = PlayerData::instance ? PlayerData::instance->playerTransform.Get() : nullptr;
  if (!player || !shopDoors) {
    PointArrow(target);
    return;
  }
  const float targetX = target->transform().Position().x;
  const bool viaDoors = std::abs(player->transform().Position().x - targetX) >
                        std::abs(shopDoors->transform().Position().x - targetX);
  PointArrow(viaDoors ? shopDoors : target);
}

void TutorialBase::PointArrow(GameObject* target) {
  if (arrowRenderer) arrowRenderer->ChangeArrowTarget(target);
}

void TutorialBase::ShowArrow() {
  if (arrowRenderer) arrowRenderer->ShowArrow();
}

void TutorialBase::HideArrow() {
  if (arrowRenderer) arrowRenderer->HideArrow();
}

bool TutorialBase::IsPlayer(const Collider& other) {
  return other.gameObject().tag() == Tags::Player;
}

const std::string& TutorialBase::FishNameOf(const InventoryFishesAndFoodProvider* provider,
                                            const Template* fish) {
  static const std::string none;
  return provider && fish ? provider->Describe(*fish).name : none;
}
