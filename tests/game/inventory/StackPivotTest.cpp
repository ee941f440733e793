// Piles: where items stand, how those above a removed one slide down in a ripple, the outline
// and the arrow, and the flights of the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/inventory/StackData.h"
#include "game/inventory/StackPivot.h"
#include "tests/support/Near.h"

using namespace engine;
using testing_support::Near;

namespace {

// From an item's root to the anchor on its top: the item with index n stands n times 0.2 above the
// pivot.
constexpr float kItemHeight = 0.2f;

struct StackPivotTest : ::testing::Test {
  StackPivotTest() {
    // Away from the origin, so that a mix-up of local and world positions shows.
    pivot.transform().SetPosition({1, 0.5f, 2});
    pivot.stackCount = 3;
    pivot.outLineImage = &world.CreateObject("Outline", &pivot.transform());
    pivot.pointerArrow = &world.CreateObject("Arrow", &pivot.transform());
  }
  // An item with its picture and the anchor on top of it, standing at `at`.
  StackData& Item(vec3 at = vec3(0)) {
    GameObject& root = world.CreateObject("Item");
    root.transform().SetPosition(at);
    auto& item = root.AddComponent<StackData>();
    item.graphicChild = &world.CreateObject("Picture", &root.transform());
    item.stackPosition = &world.CreateObject("Top", &root.transform());
    item.stackPosition->transform().SetLocalPosition({0, kItemHeight, 0});
    // Straight curves make the progress of a flight or slide equal to the share of its time that
    // has passed.
    item.collectSpeedCurve = Curve::Linear(0, 0, 1, 1);
    item.moveSpeedCurve = Curve::Linear(0, 0, 1, 1);
    return item;
  }
  static vec3 Picture(const StackData& item) { return item.graphicChild->transform().Position(); }
  bool OutlineShown() const { return pivot.outLineImage->activeSelf(); }
  bool ArrowShown() const { return pivot.pointerArrow->activeSelf(); }
  void Frames(int n, float step = 1.f / 60) {
    for (int i = 0; i < n; ++i) world.Frame(step);
  }

  World world;
  StackPivot& pivot = world.CreateObject("Pivot").AddComponent<StackPivot>();
};

TEST_F(StackPivotTest, EachItemStandsOnTheAnchorOfTheOneBelowAndItsPictureFliesThere) {
  const vec3 base = pivot.transform().Position();
  StackData& first = Item({4, 0, 0});
  pivot.AddItem(first, quat(1, 0, 0, 0), 0.35f, 1);
  // The item itself is on its slot at once, as a child of the pivot; what takes time is the flight
  // of its picture.
  EXPECT_TRUE(Near(first.transform().Position(), base));
  EXPECT_EQ(first.transform().Parent(), &pivot.transform());
  StackData& second = Item({-3, 1, 0});
  pivot.AddItem(second, quat(1, 0, 0, 0), 0.35f, 1);
  EXPECT_TRUE(Near(second.transform().Position(), base + vec3(0, kItemHeight, 0)));

  // The picture leaves from where the item was and lands on its slot, raised on the way.
  EXPECT_TRUE(Near(Picture(second), vec3(-3, 1, 0)));
  float highest = 0;
  int collected = 0;
  second.OnCollectAnimationEnd.Add([&] { ++collected; });
  // 21 frames of 1/60 s are 0.35 s, the flight time given above.
  for (int i = 0; i < 21; ++i) {  // 0.35 s
    highest = std::max(highest, Picture(second).y);
    Frames(1);
  }
  EXPECT_TRUE(Near(Picture(second), second.transform().Position()));
  // The way from (-3, 1, 0) to the slot at (1, 0.7, 2) is about 4.5 long. A straight flight would
  // not rise above 1, so a height over 2 proves the arc.
  EXPECT_GT(highest, 2.f) << "an arc as high as the flight is long";
  EXPECT_EQ(collected, 0) << "the flight ends one step after it landed";
  Frames(1);
  EXPECT_EQ(collected, 1);
}

TEST_F(StackPivotTest, HasSpaceGivesTheRoomLeftBelowNoneWhenOverFull) {
  int room = 0;
  EXPECT_TRUE(pivot.HasSpace(room));
  EXPECT_EQ(room, 3);
  // AddItem refuses nothing: five items on three places leave a room of 3 - 5 = -2. A caller that
  // must not overfill the pile has to ask HasSpace first.
  for (int i = 0; i < 5; ++i) pivot.AddItem(Item(), quat(1, 0, 0, 0), 0.35f, 1);
  EXPECT_FALSE(pivot.HasSpace(room));
  EXPECT_EQ(room, -2);
}

TEST_F(StackPivotTest, RemovingTheBottomLetsTheOthersSlideDownFromTheBottomUp) {
  std::vector<StackData*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(&Item());
    pivot.AddItem(*items.back(), quat(1, 0, 0, 0), 0.35f, 1);
  }
  Frames(30);  // the flights have landed
  int removed = 0;
  pivot.ItemRemovedEvent.Add([&] {
    ++removed;
    EXPECT_EQ(pivot.ItemCount(), 2) << "raised after the list changed";
  });
  const vec3 base = pivot.transform().Position();
  // Taken before the removal, to show that the pictures stay put in the world while their items
  // jump to the lower slots.
  const vec3 secondWas = Picture(*items[1]), thirdWas = Picture(*items[2]);

  pivot.RemoveItem(*items[0]);
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(Near(items[0]->transform().Position(), base))
      << "the removed item is left where it is";
  EXPECT_TRUE(Near(items[1]->transform().Position(), base));
  EXPECT_TRUE(Near(items[2]->transform().Position(), base + vec3(0, kItemHeight, 0)));
  EXPECT_TRUE(Near(Picture(*items[1]), secondWas)) << "the pictures wait for their delay";
  EXPECT_TRUE(Near(Picture(*items[2]), thirdWas));

  // At a millisecond a frame: the second starts after 0.005625 s, the third after 0.01125 s.
  struct Moment {
    int frames;  // since the removal
    bool secondMoved, thirdMoved;
  };
  int played = 0;
  // The moments lie on either side of the two starts: 5 ms is before 5.625 and 7 ms after it, 11
  // ms is before 11.25 and 13 ms after it.
  for (const Moment& m : {Moment{5, false, false}, Moment{7, true, false}, Moment{11, true, false},
                          Moment{13, true, true}}) {
    // Plays just the frames still missing, as the moments count from the removal and not from one
    // another.
    Frames(m.frames - played, 0.001f);
    played = m.frames;
    SCOPED_TRACE(m.frames);
    EXPECT_EQ(glm::distance(Picture(*items[1]), secondWas) > 1e-6f, m.secondMoved);
    EXPECT_EQ(glm::distance(Picture(*items[2]), thirdWas) > 1e-6f, m.thirdMoved);
  }
  // This makes 313 ms since the removal; the third item's slide ends at 11.25 + 250 = 261.25 ms.
  Frames(300, 0.001f);  // the 0.25 s slides
  EXPECT_TRUE(Near(Picture(*items[1]), base));
  EXPECT_TRUE(Near(Picture(*items[2]), base + vec3(0, kItemHeight, 0)));
  // The frame counts above hold for this delay, so a change of it calls for new ones.
  EXPECT_EQ(StackPivot::kRippleDelay, 0.005625f);
}

TEST_F(StackPivotTest, AnItemNotInThePileIsRemovedOnceAndAnIndexOutsideItGivesNone) {
  StackData& item = Item();
  pivot.AddItem(item, quat(1, 0, 0, 0), 0.35f, 1);
  int removed = 0;
  pivot.ItemRemovedEvent.Add([&] { ++removed; });
  EXPECT_EQ(pivot.GetStackItem(0), &item);
  pivot.RemoveItem(item);
  EXPECT_EQ(removed, 1);
  // With the pile empty, 0 is past its end, and -1 lies before its start. Both give null, so a
  // caller has to test the pointer.
  EXPECT_EQ(pivot.GetStackItem(0), nullptr);
  EXPECT_EQ(pivot.GetStackItem(-1), nullptr);
}

TEST_F(StackPivotTest, TheOutlineShowsAnEmptyPileTheArrowHidesWhenAnAddFillsIt) {
  std::vector<StackData*> items;
  struct Step {
    // False takes the topmost item off again.
    bool add;
    bool outline, arrow;
  };
  // Capacity 3: the third add fills the pile; removals never bring the arrow back.
  for (const Step& s : {Step{true, false, true}, Step{true, false, true}, Step{true, false, false},
                        Step{false, false, false}, Step{false, false, false},
                        Step{false, true, false}, Step{true, false, true}}) {
    // The count goes 1, 2, 3, 2, 1, 0, 1. The outline shows at 0 alone. The arrow goes out at 3
    // and stays out through the removals, and the last add brings it back because it leaves room.
    if (s.add) {
      items.push_back(&Item());
      pivot.AddItem(*items.back(), quat(1, 0, 0, 0), 0.35f, 1);
    } else {
      pivot.RemoveItem(*items.back());
      items.pop_back();
    }
    SCOPED_TRACE(pivot.ItemCount());
    EXPECT_EQ(OutlineShown(), s.outline);
    EXPECT_EQ(ArrowShown(), s.arrow);
  }
  // The last step left the arrow shown, so its going out is the work of this call.
  pivot.SetArrow(false);
  EXPECT_FALSE(ArrowShown());
}

TEST_F(StackPivotTest, ThePileYawLiesAlongOrAgainstThePileInWholeDegrees) {
  int along = 0, against = 0;
  for (int i = 0; i < 400; ++i) {
    const vec3 forward = StackPivot::RandomPileYaw() * kForward;
    // The angle comes out between -180 and 180, so a yaw of -199 reads as 161. The range from -199
    // to -155 therefore appears in two pieces, which the second condition below joins with an or.
    const float degrees = glm::degrees(std::atan2(forward.x, forward.z));
    EXPECT_NEAR(degrees, std::round(degrees), 1e-3f);
    // The hundredth of a degree on either side allows for rounding in the quaternion and the arc
    // tangent.
    if (degrees >= -15.01f && degrees <= 14.01f)
      ++along;  // -15..14
    else if (degrees >= 160.99f || degrees <= -154.99f)
      ++against;  // -199..-155
    else
      ADD_FAILURE() << degrees << " degrees";
  }
  // With even odds, 400 draws give about 200 a side with a standard deviation of 10, so a bound of
  // 150 is five deviations away and chance will hardly fail it.
  EXPECT_GT(along, 150);
  EXPECT_GT(against, 150);
}

}  // namespace
