// Random picking over any sequence, drawn from the game's seeded generator.
#pragma once

#include <algorithm>
#include <cassert>
#include <climits>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace EnumerableExtension {

// `count` elements in random order, each subset and order equally likely (all of them when the
// source holds fewer).
template <std::ranges::input_range Source>
std::vector<std::ranges::range_value_t<Source>> PickRandom(Source&& source, int count) {
  std::vector<std::ranges::range_value_t<Source>> picked;
  std::ranges::copy(source, std::back_inserter(picked));
  const int size = static_cast<int>(picked.size());
  const int taken = std::clamp(count, 0, size);
  for (int i = 0; i < taken; ++i) std::swap(picked[i], picked[engine::Random::Range(i, size)]);
  picked.erase(picked.begin() + taken, picked.end());
  return picked;
}

// Every element, in a uniformly random order.
template <std::ranges::input_range Source>
std::vector<std::ranges::range_value_t<Source>> Shuffle(Source&& source) {
  return PickRandom(std::forward<Source>(source), INT_MAX);
}

// One element, each equally likely. The source must not be empty.
template <std::ranges::forward_range Source>
std::ranges::range_value_t<Source> PickRandom(Source&& source) {
  const auto size = static_cast<int>(std::ranges::distance(source));
  assert(size > 0 && "PickRandom from an empty sequence");
  return *std::ranges::next(std::ranges::begin(source), engine::Random::Range(0, size));
}

}  // namespace EnumerableExtension
