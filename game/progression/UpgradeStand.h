// Where the player opens the upgrade panel: standing on the stand fills its bar, and a full bar
// opens the panel. Leaving before that drains the bar at the speed it filled, and coming back
// resumes from what is left; leaving after the panel opened empties it at once, so the panel
// opens once per visit. Only the player fills it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIImage.h"
#include "game/core/SimpleTrigger.h"

class UpgradeStand : public engine::Component {
 public:
  // Editor-set.
  float waitduration = 1;
  engine::Ref<SimpleTrigger> trigger;
  engine::Ref<engine::UIImage> progressBar;

  float currnetDuration = 0;  // standing time so far, kept between visits

  void Fields(engine::FieldVisitor& v);

  engine::Routine startTimerAsync();
  engine::Routine ResetTimerAsync();

 protected:
  void Start() override;

 private:
  void OnEnter(engine::Collider& other);
  void OnExit(engine::Collider& other);
  void SetTime(float t);
};
