/*
 * Checks how a vertical layout group places its children. The fixture builds three entries 100, 50
 * and 80 high, and each test steps the world by frames and reads the resulting positions. Hiding
 * an entry closes its gap, by sliding or, with a slide speed of zero, in one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

struct VerticalLayoutGroupTest : ::testing::Test {
  VerticalLayoutGroupTest() {
    group.spacing = 10;
    group.paddingTop = 5;
    for (float height : {100.f, 50.f, 80.f}) {
      GameObject& child = world.CreateObject("Entry", &list.transform());
      child.AddComponent<RectTransform>().sizeDelta = vec2(200, height);
      rects.push_back(child.GetComponent<RectTransform>());
    }
  }
  float Y(int i) const { return rects[i]->anchoredPosition.y; }

  // The order of these fields matters: list is made from world, and group from list.
  World world;
  GameObject& list = world.CreateObject("List");
  VerticalLayoutGroup& group = list.AddComponent<VerticalLayoutGroup>();
  std::vector<RectTransform*> rects;
};

TEST_F(VerticalLayoutGroupTest, ShownChildrenStackFromTheTopAndClosePassingGaps) {
  world.Frame(1.f / 60);
  // Pivots at their centres: each sits half its height below its slot's top.
  EXPECT_EQ(Y(0), -55);
  // Padding 5, the first entry 100, spacing 10 and half of 50 put this centre at 140.
  EXPECT_EQ(Y(1), -140);
  EXPECT_EQ(Y(2), -215);
  EXPECT_EQ(rects[2]->anchorMin.y, 1);
  EXPECT_EQ(rects[2]->anchorMax.y, 1);

  rects[1]->gameObject().SetActive(false);
  world.Frame(1.f / 60);
  EXPECT_LT(Y(2), -155) << "the one below slides up...";
  EXPECT_GT(Y(2), -215);
  for (int i = 0; i < 120; ++i) world.Frame(1.f / 60);
  EXPECT_NEAR(Y(2), -155, 0.01f) << "...into the gap";

  rects[1]->gameObject().SetActive(true);
  world.Frame(1.f / 60);
  EXPECT_EQ(Y(1), -140) << "a child shown again appears in its slot at once";
}

TEST_F(VerticalLayoutGroupTest, WithoutSlideSpeedChildrenJump) {
  group.slideSpeed = 0;
  world.Frame(1.f / 60);
  rects[0]->gameObject().SetActive(false);
  world.Frame(1.f / 60);
  // The hidden entry's spacing goes with it: 5 + 25 = 30, then 5 + 50 + 10 + 40 = 105.
  EXPECT_EQ(Y(1), -30);
  EXPECT_EQ(Y(2), -105);
}

}  // namespace
