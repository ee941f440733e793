// Adding and removing handlers on a resource or event asset that may be missing (no live
// manager); the static accessors of resources and events go through these.
#pragma once

#include <type_traits>
#include <utility>

// Gives what RegisterListener gives (an id, for callables), or its empty value without a target.
template <class Target, class... H>
auto RegisterOn(Target* target, H&&... handler) {
  using Result = decltype(target->RegisterListener(std::forward<H>(handler)...));
  if (target) return target->RegisterListener(std::forward<H>(handler)...);
  if constexpr (!std::is_void_v<Result>) return Result{};
}

template <class Target, class... H>
void UnRegisterOn(Target* target, H&&... handler) {
  if (target) target->UnRegisterListener(std::forward<H>(handler)...);
}
