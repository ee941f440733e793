// Runs the tutorial's steps one after another: at the end of the first frame it gathers the
// TutorialBase components on its object and its active descendants, in hierarchy order, and
// plays them in turn. Finished steps call back at once, so the chain skips them within that
// frame and starts the first unfinished one; after the last step it stops.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tutorials/TutorialBase.h"

class TutorialManager : public engine::Component {
 public:
  static inline TutorialManager* Instance = nullptr;

  std::vector<engine::Ref<TutorialBase>> tutorials;  // gathered at the end of the first frame

  // The step running now; none before the chain starts and after it ends.
  TutorialBase* Current() const { return current_.Get(); }

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Begin();
  void StartTutorial(size_t tutorialIndex);

  engine::Ref<TutorialBase> current_;
};
