// A base controller's graph with some of its clips swapped for others, by the name of the base's
// clip: a special chef plays the chef's states with clips of its own. Install it with
// Animator::SetOverrideController; swaps made while installed take effect at the next step.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorOverrideController {
 public:
  struct ClipOverride {
    std::shared_ptr<const AnimationClip> original;
    std::shared_ptr<const AnimationClip> replacement;  // none: the original plays
  };

  explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

  const std::shared_ptr<const AnimatorController>& base() const { return base_; }
  // One pair per distinct clip of the base, in the order its states first use them.
  const std::vector<ClipOverride>& overrides() const { return overrides_; }
  size_t overridesCount() const { return overrides_.size(); }

  // The replacement of the base clip of that name; none when it is not swapped or not there.
  std::shared_ptr<const AnimationClip> Get(std::string_view clipName) const;
  // Swaps the base clip of that name (none restores it); false when the base has no such clip.
  bool Set(std::string_view clipName, std::shared_ptr<const AnimationClip> replacement);
  // Takes the replacements of every pair whose original is a clip of the base.
  void ApplyOverrides(const std::vector<ClipOverride>& pairs);

  // The clip that a state of the base plays under the swaps.
  const std::shared_ptr<const AnimationClip>& ClipOf(int state) const;
  // Changes with every swap, so that animators know to bind the clips again.
  uint32_t version() const { return version_; }

 private:
  ClipOverride* Find(const AnimationClip& original);

  std::shared_ptr<const AnimatorController> base_;
  std::vector<ClipOverride> overrides_;
  uint32_t version_ = 0;
};

}  // namespace engine
