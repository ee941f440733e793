// The catch range drawn on the ground: a translucent marker that fades in while a fish is inside
// the range and the player may move, and fades out when the last fish has left or been caught,
// or the player may not move. One fade runs at a time.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/catching/ICatchable.h"
#include "game/catching/PlayerFishCatcher.h"
#include "game/core/SimpleTrigger.h"
#include "game/player/PlayerData.h"

class PlayerCatchAreaManager : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<PlayerData> playerData;
  engine::Ref<SimpleTrigger> trigger;
  engine::Ref<engine::SpriteRenderer> catchAreaSprite;
  engine::Color catchAreaColor{1, 1, 1, 0};  // its alpha is what fades
  engine::Ref<PlayerFishCatcher> fishCatcher;

  // Fish inside the range, each once; a fish destroyed inside reads as none and is dropped.
  std::vector<engine::Ref<ICatchable>> enteredItems;
  bool isAreaActive = false;

  void Fields(engine::FieldVisitor& v);

  // Fades the marker's alpha to `target`: 0.1 s of waiting, then 0.25 s of change.
  engine::Routine ChangeCatchAreaOpacityAsync(float target);

  void Update() override;

 protected:
  void Start() override;

 private:
  void OnEnter(engine::Collider& other);
  void OnExit(engine::Collider& other);
  void OnCaught(ICatchable& catchable);
  void Remove(const ICatchable& catchable);
  void HideWhenEmpty();
  void Fade(float target, bool active);

  engine::RoutineHandle fade_;
};
