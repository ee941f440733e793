/*
 * Lets clips of a base controller be swapped while its states and transitions stay as they are.
 * The list pairs each distinct original clip with a replacement, null while there is none; ClipOf
 * chooses between them, and a raised version tells an animator to bind its clips again.
 */
#include "engine/anim/AnimatorOverrideController.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {
  // States that share a clip share one entry, so a swap affects them all.
  for (const AnimatorState& state : base_->states)
    if (!Find(*state.clip)) overrides_.push_back({state.clip, nullptr});
}

AnimatorOverrideController::ClipOverride* AnimatorOverrideController::Find(
    const AnimationClip& original) {
  for (ClipOverride& pair : overrides_)
    if (pair.original.get() == &original) return &pair;
  return nullptr;
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::Get(
    std::string_view clipName) const {
  for (const ClipOverride& pair : overrides_)
    if (pair.original->name == clipName) return pair.replacement;
  return nullptr;
}

bool AnimatorOverrideController::Set(std::string_view clipName,
                                     std::shared_ptr<const AnimationClip> replacement) {
  for (ClipOverride& pair : overrides_) {
    if (pair.original->name != clipName) continue;
    // Null is allowed and brings the original back.
    pair.replacement = std::move(replacement);
    ++version_;
    return true;
  }
  return false;
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipOverride>& pairs) {
  // Matches originals by identity, not by name; pairs for clips the base lacks are skipped.
  for (const ClipOverride& pair : pairs)
    if (ClipOverride* own = pair.original ? Find(*pair.original) : nullptr)
      own->replacement = pair.replacement;
  ++version_;
}

const std::shared_ptr<const AnimationClip>& AnimatorOverrideController::ClipOf(int state) const {
  const auto& original = base_->states[state].clip;
  for (const ClipOverride& pair : overrides_)
    if (pair.original == original && pair.replacement) return pair.replacement;
  return original;
}

}  // namespace engine
