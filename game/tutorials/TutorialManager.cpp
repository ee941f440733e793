/*
 * Chains the steps through callbacks: when a step's Play reports back, StartTutorial runs again
 * with the next index, until the list runs out.
 */
#include "game/tutorials/TutorialManager.h"

#include "engine/core/GameObject.h"

using namespace engine;

void TutorialManager::Start() { StartRoutine(Begin()); }

void TutorialManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Routine TutorialManager::Begin() {
  co_await EndOfFrame();
  std::vector<TutorialBase*> found;
  gameObject().GetComponentsInChildren(found);
  tutorials.assign(found.begin(), found.end());
  StartTutorial(0);
}

void TutorialManager::StartTutorial(size_t tutorialIndex) {
  // A step destroyed meanwhile is passed over.
  while (tutorialIndex < tutorials.size() && !tutorials[tutorialIndex]) ++tutorialIndex;
  if (tutorialIndex >= tutorials.size()) {
    current_ = nullptr;
    return;
  }
  current_ = tutorials[tutorialIndex];
  // The callback holds the manager by Ref, so a step that finishes after the manager is destroyed
  // starts nothing.
  current_->Play([self = Ref<TutorialManager>(this), tutorialIndex] {
    if (self) self->StartTutorial(tutorialIndex + 1);
  });
}
