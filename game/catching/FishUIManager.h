// The small board above a fish: the required level on a lock sign that pops up while a locked
// fish is chased, and a bar that runs down from full to empty during a catch. The board keeps
// facing the camera however the fish turns, and while it shows it keeps clear of the player
// and of the other fish's boards (FishBoardLayout), still above its own fish.
#pragma once

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/catching/Fish.h"

class FishUIManager : public engine::Component {
 public:
  engine::Ref<engine::UIText> txtRequiredLevel;
  engine::Ref<engine::GameObject> catchProgressContent;  // shown only during a catch
  engine::Ref<engine::UIImage> progressBar;
  engine::Ref<Fish> fish;
  engine::Ref<engine::AnimationPlayer> lockdAnim;
  bool isLockActive = false;

  void Fields(engine::FieldVisitor& v);

  void Update() override;
  void LateUpdate() override;

 protected:
  void Start() override;

 private:
  void ShowProgress(Catchable&) { SetProgressShown(true); }
  void HideProgress(Catchable&) { SetProgressShown(false); }
  void SetProgressShown(bool shown);
  void LockCheck();
  void LockRelease();
  engine::Routine LockPopDownLater();
  // Whether a part of the board is up: the lock sign, the bar, or the lock's pop animation.
  bool Showing() const;
  // Turns the board to the camera and places it, while something of it shows.
  void Arrange();
  // Puts the board over its fish where FishBoardLayout finds room for what it shows.
  void Place(const engine::Camera& camera);
  // What shows of the board, in its canvas's units round the board's middle.
  engine::Rect ShownPart() const;

  float boardHeight_ = 1;  // above the fish, as the template places it
};
