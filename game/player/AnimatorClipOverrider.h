// Swaps single clips of an animator by the base clip's name: it installs an override
// controller of the animator's controller (keeping swaps already made) and edits its pairs.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"

using AnimationClipOverrides = std::vector<engine::AnimatorOverrideController::ClipOverride>;

class AnimatorClipOverrider {
 public:
  explicit AnimatorClipOverrider(engine::Animator& animator);

  // The clip that replaces the base clip of that name; none when there is no such pair.
  std::shared_ptr<const engine::AnimationClip> Get(std::string_view name) const;
  // Replaces the base clip of that name (nothing changes when there is none), then applies
  // every pair to the override controller.
  void Set(std::string_view name, std::shared_ptr<const engine::AnimationClip> clip);

  std::shared_ptr<engine::AnimatorOverrideController> animatorOverrideController;
  AnimationClipOverrides clipOverrides;
};
