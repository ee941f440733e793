/*
 * Checks by counting that Shuffle and PickRandom draw their possible results equally often, and
 * pins the edge cases of asking for too many, for none, and for one from an empty sequence.
 * ExpectUniform does the counting for any draw that returns a vector of ints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "game/core/EnumerableExtension.h"

using engine::Random;

namespace {

// Draws `draw` many times and checks that each distinct outcome of `outcomes` equally likely
// ones turns up within 10% of its share.
template <class Draw>
void ExpectUniform(Draw draw, size_t outcomes) {
  constexpr int kDraws = 60000;
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < kDraws; ++i) ++seen[draw()];
  EXPECT_EQ(seen.size(), outcomes);
  const double share = double(kDraws) / double(outcomes);
  // For 24 outcomes the share is 2500 and the tolerance 250, about five standard deviations of an
  // even draw.
  for (const auto& [outcome, times] : seen) EXPECT_NEAR(times, share, share * 0.1);
}

TEST(EnumerableExtensionTest, ShuffleAndPickRandomDrawEveryOrderAndSubsetEquallyOften) {
  // A fixed seed gives the same draws on each run, so the result does not change by chance.
  Random::InitState(7);
  const std::vector<int> source{1, 2, 3, 4};
  ExpectUniform([&] { return EnumerableExtension::Shuffle(source); }, 24);
  // Pairs count in order: 4 * 3 = 12, not the 6 unordered ones. A full shuffle has 4! = 24.
  ExpectUniform([&] { return EnumerableExtension::PickRandom(source, 2); }, 12);
  ExpectUniform([&] { return std::vector{EnumerableExtension::PickRandom(source)}; }, 4);
}

TEST(EnumerableExtensionTest, PickingMoreThanTheSourceHoldsGivesAllOfIt) {
  const int source[] = {3, 1, 2};
  std::vector<int> picked = EnumerableExtension::PickRandom(source, 5);
  std::ranges::sort(picked);
  EXPECT_EQ(picked, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(EnumerableExtension::PickRandom(source, 0).empty());
}

TEST(EnumerableExtensionTest, PickingOneFromAnEmptySequenceIsAnErrorInEveryBuild) {
  const std::vector<int> empty;
  EXPECT_THROW(
      {
        try {
          EnumerableExtension::PickRandom(empty);
        } catch (const std::out_of_range& e) {
          // The message is checked here, then the exception is thrown on so that EXPECT_THROW can
          // check its type.
          EXPECT_STREQ(e.what(), "PickRandom: the sequence is empty");
          throw;
        }
      },
      std::out_of_range);
}

}  // namespace
