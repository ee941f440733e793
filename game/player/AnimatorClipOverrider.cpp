#include "game/player/AnimatorClipOverrider.h"

using namespace engine;

namespace {
// The first pair whose base clip has that name; none when there is no such pair.
template <class Pairs>
auto* FindPair(Pairs& pairs, std::string_view name) {
  for (auto& pair : pairs)
    if (pair.original && pair.original->name == name) return &pair;
  return static_cast<decltype(&pairs[0])>(nullptr);
}
}  // namespace

AnimatorClipOverrider::AnimatorClipOverrider(Animator& animator)
    : animatorOverrideController(
          std::make_shared<AnimatorOverrideController>(animator.runtimeController())) {
  // Swaps made on an override controller installed before stay in force under this one.
  if (const auto& installed = animator.overrideController())
    animatorOverrideController->ApplyOverrides(installed->overrides());
  animator.SetOverrideController(animatorOverrideController);
  clipOverrides = animatorOverrideController->overrides();
}

std::shared_ptr<const AnimationClip> AnimatorClipOverrider::Get(std::string_view name) const {
  const auto* pair = FindPair(clipOverrides, name);
  return pair ? pair->replacement : nullptr;
}

void AnimatorClipOverrider::Set(std::string_view name, std::shared_ptr<const AnimationClip> clip) {
  if (auto* pair = FindPair(clipOverrides, name)) pair->replacement = std::move(clip);
  animatorOverrideController->ApplyOverrides(clipOverrides);
}
