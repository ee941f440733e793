// The money pile: its grid, bills flying in, the restore burst, collection bill by bill with its
// icons, the counter on the screen, tips.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIText.h"
#include "game/customers/Tip.h"
#include "tests/game/customers/MoneyFixture.h"

using namespace engine;
using customers_test::MoneyAndPile;
using testing_support::kStep;

namespace {

// Both bases matter: gtest runs the tests through one, the other holds the game and its store. The
// helpers look objects up by path, so a test has to load the corner before it calls them.
struct MoneyStackerTest : ::testing::Test, customers_test::MoneyCorner {
  int Bills() { return static_cast<int>(Find("Pile/Bills").transform().Children().size()); }
  vec3 BillPosition(int i) { return Find("Pile/Bills").transform().GetChild(i).Position(); }
  bool LabelShown() { return Find("Pile/Label/Text").activeSelf(); }
  // Frames until the pile starts to go (the zone's physics step may come a frame later).
  void UntilCollecting() {
    // Gives up after five frames without failing, so a caller that needs the label has to assert
    // LabelShown() itself.
    for (int i = 0; i < 5 && !LabelShown(); ++i) Frames(1);
  }
  // Icons on their way to the counter: the HUD's children besides the counter.
  int Icons() { return static_cast<int>(Find("HUD").transform().Children().size()) - 1; }
};

// The slot comes from the index alone. With 2 x 5 bills a layer, bill 9 is in layer 0, row 9 / 2 =
// 4, column 9 % 2 = 1; taking off the halves 5 / 2 = 2 and 2 / 2 = 1, rounded down, gives (0, 0,
// 2). An even width therefore spans -1 and 0, not an exact centre.
TEST_F(MoneyStackerTest, SlotsFillALayerRowByRowCentredOnThePile) {
  ASSERT_TRUE(Open());
  struct Case {
    vec2 stackSize;
    int index;
    vec3 slot;
  };
  const Case cases[] = {
      {{2, 3}, 0, {-1, 0, -1}}, {{2, 3}, 1, {0, 0, -1}}, {{2, 3}, 2, {-1, 0, 0}},
      {{2, 3}, 3, {0, 0, 0}},   {{2, 3}, 4, {-1, 0, 1}}, {{2, 3}, 5, {0, 0, 1}},
      {{2, 3}, 6, {-1, 1, -1}}, {{2, 5}, 9, {0, 0, 2}},  {{2, 5}, 10, {-1, 1, -2}},
      {{3, 3}, 4, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The size is changed on the live pile, so the calculator has to read it at each call. Slots
    // are whole grid steps, not yet scaled by stackOffset, which lets the vectors be compared
    // exactly.
    Pile().stackSize = c.stackSize;
    EXPECT_EQ(Pile().PositionCalculator(c.index), c.slot)
        << c.stackSize.x << " x " << c.stackSize.y << ", bill " << c.index;
  }
}

TEST_F(MoneyStackerTest, BillsAddedTogetherAreCountedAtOnceAndLandInConsecutiveSlots) {
  ASSERT_TRUE(Open());
  Frames(1);
  // No frame runs between these calls, so all three bills are in the air together. Each must get
  // its slot when it is added; taking slots on landing would put them in the same place.
  for (int i = 0; i < 3; ++i) Pile().AddMoney({0, 3, 0});
  EXPECT_EQ(MoneyStacker::StackCount(), 3);
  EXPECT_EQ(Pile().PiledCount(), 3);
  Seconds(0.6f);
  // Turned about the vertical: slot (column, layer, row) lies at (-column, layer, -row).
  const vec3 expected[] = {{2.5f, 0, 3.3f}, {2, 0, 3.3f}, {2.5f, 0, 3}};
  // Bill 0 has slot (-1, 0, -1); times the offsets (0.5, 0.1, 0.3) that is (-0.5, 0, -0.3), turned
  // it is (0.5, 0, 0.3), and from the pile at (2, 0, 3) it ends at (2.5, 0, 3.3).
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(glm::distance(BillPosition(i), expected[i]), 0, 1e-4f) << "bill " << i;
    const float yaw = EulerAngles(Find("Pile/Bills").transform().GetChild(i).Rotation()).y;
    // A bill may lie up to ten degrees askew to either side. A small negative yaw can read as
    // nearly 360, hence the two ranges.
    EXPECT_TRUE(yaw < 10 || yaw > 350) << "bill " << i << " turned " << yaw;
  }
}

// Open writes the count before the scene loads, so the pile finds seven bills in the store as it
// would after a restart.
TEST_F(MoneyStackerTest, ARestartRebuildsThePileInABurstFromItsSpot) {
  ASSERT_TRUE(Open(7));
  Frames(1);
  ASSERT_EQ(Bills(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_LT(glm::distance(BillPosition(i), {2, 0, 3}), 0.2f);
  EXPECT_EQ(MoneyStacker::StackCount(), 7) << "rebuilding counts nothing again";
  Seconds(0.6f);
  // Bill 6 is the first of the second layer, because a layer holds 2 x 3 = 6. Its slot (-1, 1, -1)
  // raises it by one vertical offset, 0.1.
  EXPECT_NEAR(glm::distance(BillPosition(6), {2.5f, 0.1f, 3.3f}), 0, 1e-4f) << "slot 6: layer 1";

  StepIn();
  // Enough for the whole pile: the seventh bill goes about 6 x 0.1 s after the first and its icon
  // needs another 0.5 s, some 1.1 s in all.
  Seconds(2);
  EXPECT_EQ(MoneyRecource::Value, 35);
  EXPECT_EQ(MoneyStacker::StackCount(), 0);
  EXPECT_EQ(Bills(), 0);
}

// The bills stay counted until their money is paid, so money + pile x 5 never changes.
TEST_F(MoneyStackerTest, CollectingShowsTheAmountThenPaysFiveAnIconTheDelayApart) {
  ASSERT_TRUE(Open(12));
  // Lets the restore burst land, so that collection starts from a pile at rest.
  Seconds(0.6f);
  StepIn();
  UntilCollecting();
  ASSERT_TRUE(LabelShown());
  EXPECT_EQ(Get<TextMesh>("Pile/Label/Text").text, "60");
  EXPECT_EQ(MoneyRecource::Value, 0) << "nothing is paid before the icons arrive";
  EXPECT_EQ(Bills(), 11) << "the first bill goes at once";
  EXPECT_GE(Icons(), 1);

  int lastMoney = 0, lastPaidFrame = 0, payments = 0;
  // The twelfth payment is due about 0.5 + 11 x 0.1 = 1.6 s after the first bill goes. The loop
  // runs on well past that, so a thirteenth payment would show.
  for (int frame = 1; frame <= 180; ++frame) {
    Frames(1);
    // Checked every frame, because a payment has to add 5 and take one bill off the count within
    // the same frame; a gap of even one frame breaks the sum.
    ASSERT_EQ(MoneyAndPile(), 60) << "frame " << frame;
    if (MoneyRecource::Value == lastMoney) continue;
    EXPECT_EQ(MoneyRecource::Value - lastMoney, 5);
    if (payments++ == 0) {
      // Frames are counted from UntilCollecting's return, not from the exact start of the flight,
      // so two frames of slack are allowed.
      EXPECT_NEAR(frame * kStep, 0.5f, 2 * kStep) << "the first icon flies half a second";
    } else {
      EXPECT_NEAR((frame - lastPaidFrame) * kStep, 0.1f, 1.5f * kStep) << "m_CollectDelay apart";
    }
    lastMoney = MoneyRecource::Value;
    lastPaidFrame = frame;
  }
  EXPECT_EQ(payments, 12);
  EXPECT_EQ(Get<UIText>("HUD/Counter").text, "60");
  EXPECT_EQ(Bills(), 0);
  EXPECT_EQ(Icons(), 0);
}

TEST_F(MoneyStackerTest, OnlyEnteringCollectsAndAnEmptyPileShowsNothing) {
  ASSERT_TRUE(Open());
  StepIn();
  Frames(3);
  EXPECT_FALSE(LabelShown()) << "an empty pile";
  EXPECT_FALSE(Get<AnimationPlayer>("Pile/Label").isPlaying());
  // These bills arrive while the walker already stands in the zone. Only a new entry starts a
  // collection, so they stay until it has stepped out and in again.
  Pile().AddMoney({2, 2, 3});
  Pile().AddMoney({2, 2, 3});
  Seconds(1);
  EXPECT_EQ(Pile().PiledCount(), 2) << "bills that land while the player stays wait";
  StepOut();
  Frames(3);
  StepIn();
  Seconds(1);
  EXPECT_EQ(MoneyRecource::Value, 10);
  EXPECT_EQ(MoneyStacker::StackCount(), 0);
}

TEST_F(MoneyStackerTest, ACollectedBillStillFlyingOntoThePileStopsWhereItIs) {
  ASSERT_TRUE(Open());
  StepIn();
  Frames(3);
  StepOut();
  Frames(3);
  Pile().AddMoney({2, 3, 3});
  // Five frames are too short for the flight to end, so the bill is taken in mid-air. The empty
  // log at the end shows that the cut-off flight reported nothing.
  Frames(5);
  StepIn();
  Seconds(1);
  EXPECT_EQ(MoneyRecource::Value, 5);
  EXPECT_EQ(Bills(), 0);
  EXPECT_TRUE(files.TakeLog().empty());
}

TEST_F(MoneyStackerTest, TheCounterShowsTheMoneyAndFollowsIt) {
  ASSERT_TRUE(Open(0, 120));
  Frames(1);
  EXPECT_EQ(Get<UIText>("HUD/Counter").text, "120");
  // No frame runs between the change and the check: the counter has to react to the assignment
  // itself.
  MoneyRecource::Value += 5;
  EXPECT_EQ(Get<UIText>("HUD/Counter").text, "125");
}

// The icon's 5 comes with the tip's own money, at once: nothing waits in the air unstored.
TEST_F(MoneyStackerTest, ATipPaysEverythingAtPickUpThenGoesWithItsIcon) {
  ASSERT_TRUE(Open());
  Frames(1);
  Ref<GameObject> tip = &Instantiate(Assets::LoadTemplate("customers/Tip"), {-4, 0, 0}, quat(1, 0, 0, 0));
  Frames(1);
  Find("Walker").transform().SetPosition({-4, 0.5f, 0});
  for (int i = 0; i < 5 && MoneyRecource::Value == 0; ++i) Frames(1);
  const int paid = MoneyRecource::Value;
  // The icon's 5 plus 30, 40 or 50 of the tip's own.
  EXPECT_TRUE(paid == 35 || paid == 45 || paid == 55) << paid;
  ASSERT_TRUE(tip);
  // Coins and collider go at pick-up while the object lives on for its icon. The later check that
  // the money still equals `paid` shows that the icon's arrival adds nothing.
  EXPECT_FALSE(tip->transform().Find("Coins")->gameObject().activeSelf());
  EXPECT_FALSE(tip->GetComponent<Collider>()->enabled());
  EXPECT_TRUE(tip->GetComponent<Tip>()->IsPicked());
  EXPECT_EQ(Icons(), 1);
  Seconds(0.6f);
  EXPECT_FALSE(tip) << "gone when its icon arrives";
  EXPECT_EQ(MoneyRecource::Value, paid);
  EXPECT_EQ(Icons(), 0);
}

TEST_F(MoneyStackerTest, AStoredPileThatCannotBeReadStartsEmptyAndIsKeptAside) {
  struct Case {
    const char* name;
    PrefValue stored;
  };
  const Case cases[] = {{"below none", -3}, {"a text", std::string("lots")}, {"a float", 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the case before left, including its copy set aside, which could otherwise pass
    // for this one's.
    store->DeleteAll();
    // Each value is stored under its own type, since two of the cases turn on the type. The -3 has
    // the right type and is refused for its range.
    std::visit([&](const auto& v) {
      using V = std::decay_t<decltype(v)>;
      if constexpr (std::is_same_v<V, int>) store->SetInt(StoreKeys::MoneyStacker, v);
      if constexpr (std::is_same_v<V, float>) store->SetFloat(StoreKeys::MoneyStacker, v);
      if constexpr (std::is_same_v<V, std::string>) store->SetString(StoreKeys::MoneyStacker, v);
    }, c.stored);
    ASSERT_TRUE(LoadObjects(customers_test::kMoneyCorner));
    Frames(1);
    EXPECT_EQ(Bills(), 0);
    EXPECT_EQ(MoneyStacker::StackCount(), 0);
    const PrefValue* aside = store->Get(StoreKeys::Unreadable(StoreKeys::MoneyStacker));
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, c.stored);
    const auto log = files.TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("MoneyStacker.unreadable"), std::string::npos) << log[0];
    Pile().AddMoney({0, 0, 0});
    EXPECT_EQ(MoneyStacker::StackCount(), 1) << "counts on from nothing";
  }
}

}  // namespace
