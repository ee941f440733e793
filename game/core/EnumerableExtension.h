// Random picking over any sequence, drawn from the game's seeded generator.
#pragma once

#include <algorithm>
#include <climits>
#include <iterator>
#include <ranges>
#include <stdexcept>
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

// One element, each equally likely. Picking from an empty sequence is a caller's error in
// every build: it throws std::out_of_range rather than read past the end.
template <std::ranges::forward_range Source>
std::ranges::range_value_t<Source> PickRandom(Source&& source) {
  const auto size = static_cast<int>(std::ranges::distance(source));
  if (size <= 0) throw std::out_of_range("PickRandom: the sequence is empty");
  return *std::ranges::next(std::ranges::begin(source), engine::Random::Range(0, size));
}

}  // namespace EnumerableExtension
