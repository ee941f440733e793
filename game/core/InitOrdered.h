// The order in which the resource and event managers initialise their assets: those of kind A
// that the manager's fields hold, in declaration order (empty fields skipped), then stably sorted
// by InitOrder.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

template <class A>
std::vector<A*> InitOrdered(engine::Component& manager) {
  std::vector<A*> ordered;
  for (engine::DataAsset* asset : engine::HeldAssets(manager))
    if (auto* a = dynamic_cast<A*>(asset)) ordered.push_back(a);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](A* x, A* y) { return x->InitOrder() < y->InitOrder(); });
  return ordered;
}
