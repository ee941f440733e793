/*
 * Plays a tutorial step, remembers its completion in the prefs and gives derived steps their arrow
 * helpers. Play starts PlayAndMark, which runs the derived TutorialProcess, stores the done flag
 * and then calls the callback. A step whose process returns early is marked done as well.
 */
#include "game/tutorials/TutorialBase.h"

#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Tags.h"
#include "game/player/PlayerData.h"

using namespace engine;

void TutorialBase::Fields(FieldVisitor& v) {
  v.Field("arrowRenderer", arrowRenderer);
  v.Field("shopArea", shopArea);
}

// The object's name is the key, so renaming it forgets the progress, and two steps of one name
// share it.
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
  // Stored only after the process has ended, so a step cut short plays again.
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
  const vec3 at = player->transform().Position();
  const vec3 goal = target->transform().Position();
  bool viaDoors;
  if (const GameObject* area = shopArea.Get()) {
    // Comparing x alone led a player at the first pond straight through the kitchen's wall.
    const vec3 middle = area->transform().Position();
    // The scale is taken as the area's full size: middle x 10 and scale 8 cover x from 6 to 14.
    // Height is ignored.
    const vec3 half = area->transform().LocalScale() * 0.5f;
    auto inside = [&](vec3 p) {
      return std::abs(p.x - middle.x) <= half.x && std::abs(p.z - middle.z) <= half.z;
    };
    // Two points on the same side of the walls need no door.
    viaDoors = inside(at) != inside(goal);
  } else {
    // Without an area, x distances decide: with the goal at 10 and the doors at 4, a player at 1
    // is sent to the doors (9 > 6), one at 7 straight to the target (3 < 6).
    const float doorsX = shopDoors->transform().Position().x;
    viaDoors = std::abs(at.x - goal.x) > std::abs(doorsX - goal.x);
  }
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
