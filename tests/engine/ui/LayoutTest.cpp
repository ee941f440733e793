#include "tests/engine/ui/UiTestSupport.h"

using namespace ui_test;

namespace {

// A panel with margins over the whole screen, a close button in its upper-right corner and a
// bar at the bottom of the screen, as the game's panels are laid out.
class LayoutTest : public UiTest {
 protected:
  // The world comes from the base class and the screen object from its member initialiser, so both
  // exist before this body adds widgets to them.
  LayoutTest() {
    panel = &Widget(screen, "Panel", vec2(0), vec2(1), vec2(20), vec2(-20));
    // Both anchors are the panel's upper-right corner, so the button is 80 by 80 and stays 10
    // units in from that corner. With the panel ending at (700, 1260) it spans (610, 1170) to
    // (690, 1250).
    close = &Widget(panel->gameObject(), "Close", vec2(1), vec2(1), vec2(-90), vec2(-10));
    bar = &Widget(screen, "Bar", vec2(0.5f, 0), vec2(0.5f, 0), vec2(-300, 50), vec2(300, 90));
    fill = &bar->gameObject().AddComponent<UIImage>();
  }
  // No frames run in these tests, so layout has to be asked for after each change to the screen or
  // a transform.
  void Layout() { screen.GetComponent<Canvas>()->Layout(); }

  GameObject& screen = MakeCanvas("Hud");
  RectTransform *panel, *close, *bar;
  UIImage* fill;
};

TEST_F(LayoutTest, TheLayoutFollowsTheScreenSizeAndAspect) {
  struct Case {
    int width, height;
    vec2 panelMin, panelMax, closeMin, closeMax, barMin, barMax;
  };
  // In the sideways case the width ratio is 1280 / 720 and the height ratio 720 / 1280. Half way
  // between them means their geometric mean, which is exactly 1; an arithmetic mean would give
  // about 1.17.
  const Case cases[] = {
      // The reference size: canvas units are pixels.
      {720, 1280, {20, 20}, {700, 1260}, {610, 1170}, {690, 1250}, {60, 50}, {660, 90}},
      // The same aspect, larger: everything scales by 1.5.
      {1080, 1920, {30, 30}, {1050, 1890}, {915, 1755}, {1035, 1875}, {90, 75}, {990, 135}},
      // Held sideways: half way between following the width and the height is a scale of 1,
      // so the panel stretches, the button keeps its corner and the bar its centre.
      {1280, 720, {20, 20}, {1260, 700}, {1170, 610}, {1250, 690}, {340, 50}, {940, 90}},
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    Layout();
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_TRUE(RectIs(panel->rect(), c.panelMin, c.panelMax));
    EXPECT_TRUE(RectIs(close->rect(), c.closeMin, c.closeMax));
    EXPECT_TRUE(RectIs(bar->rect(), c.barMin, c.barMax));
    EXPECT_TRUE(RectIs(fill->rect(), c.barMin, c.barMax)) << "an image fills its rectangle";
  }
}

TEST_F(LayoutTest, AMinimumSizeSetsTheLayoutSmallerWhereTheScreenHasLessRoom) {
  screen.GetComponent<Canvas>()->minimumSize = vec2(700, 720);
  struct Case {
    int width, height;
    float scale;  // screen pixels per canvas unit
  };
  const Case cases[] = {
      {720, 1280, 1},           // room enough: as without a minimum
      {1280, 720, 1},           // held sideways, 720 units high
      {591, 1280, 591 / 700.f}  // a tall phone: 700 units across, not the blend's 652
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.width, c.height);
    Layout();
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_FLOAT_EQ(screen.GetComponent<Canvas>()->scaleFactor(), c.scale);
    EXPECT_NEAR(bar->rect().size().x, 600 * c.scale, 1e-3f);
    EXPECT_NEAR(close->rect().min.x, float(c.width) - 110 * c.scale, 1e-3f);
  }
}

TEST_F(LayoutTest, TheTransformScalesAboutThePivotAndMovesInCanvasUnits) {
  panel->transform().SetLocalScale(vec3(0.5f));  // a pop-up halfway
  Layout();
  // The panel measured 680 by 1240 around (360, 640). Halved about its central pivot it is 340 by
  // 620, and the button's 10 unit gap becomes 5.
  EXPECT_TRUE(RectIs(panel->rect(), {190, 330}, {530, 950}));
  EXPECT_TRUE(RectIs(close->rect(), {485, 905}, {525, 945})) << "children scale with it";

  Screen::SetSize(1080, 1920);
  bar->transform().SetLocalPosition(vec3(0, 10, 0));
  Layout();
  // The move of 10 canvas units is 15 pixels at a scale of 1.5, so the bar rises from 75 to 90.
  EXPECT_TRUE(RectIs(bar->rect(), {90, 90}, {990, 150}));
}

TEST_F(LayoutTest, InactiveWidgetsAreLeftOutOfTheDrawList) {
  UIImage& icon = close->gameObject().AddComponent<UIImage>();
  Layout();
  // The order is that of the hierarchy: the button's icon, inside the panel, comes before the
  // later bar. The panel itself has no graphic.
  EXPECT_EQ(screen.GetComponent<Canvas>()->graphics(), (std::vector<Graphic*>{&icon, fill}));
  // The icon drops out through its inactive parent, the bar's image through its own disabled
  // component.
  panel->gameObject().SetActive(false);
  fill->SetEnabled(false);
  Layout();
  EXPECT_TRUE(screen.GetComponent<Canvas>()->graphics().empty());
}

TEST_F(LayoutTest, FilledImagesShowTheirPart) {
  Layout();  // the bar spans (60, 50)-(660, 90)
  fill->type = ImageType::Filled;
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    float amount;
    vec2 min, max;
  };
  // The bar is 600 wide and 40 high. A quarter from the right starts at 660 - 150 = 510, and half
  // from the top starts at 90 - 20 = 70.
  const Case rects[] = {
      {"from the left", FillMethod::Horizontal, 0, 0.25f, {60, 50}, {210, 90}},
      {"from the right", FillMethod::Horizontal, 1, 0.25f, {510, 50}, {660, 90}},
      {"from the top", FillMethod::Vertical, 1, 0.5f, {60, 70}, {660, 90}},
      {"beyond full is full", FillMethod::Horizontal, 0, 1.5f, {60, 50}, {660, 90}},
      {"a radial fill shows its whole rectangle",
       FillMethod::Radial360,
       0,
       0.3f,
       {60, 50},
       {660, 90}},
  };
  for (const Case& c : rects) {
    fill->fillMethod = c.method;
    fill->fillOrigin = c.origin;
    fill->fillAmount = c.amount;
    // Fill settings are read at the time of the call, so no new layout is needed between cases.
    EXPECT_TRUE(RectIs(fill->FilledRect(), c.min, c.max)) << c.what;
  }

  struct Sector {
    const char* what;
    int origin;
    bool clockwise;
    float amount, start, sweep;
  };
  // Angles are in degrees, counter-clockwise from the right: origin 0 starts at 270 (bottom), 1 at
  // 0 (right), 2 at 90 (top). The sweep is 360 times the amount, negative when clockwise.
  const Sector sectors[] = {
      {"a quarter clockwise from the top", 2, true, 0.25f, 90, -90},
      {"half counter-clockwise from the right", 1, false, 0.5f, 0, 180},
      {"none from the bottom", 0, true, 0, 270, 0},
  };
  fill->fillMethod = FillMethod::Radial360;
  for (const Sector& s : sectors) {
    fill->fillOrigin = s.origin;
    fill->fillClockwise = s.clockwise;
    fill->fillAmount = s.amount;
    EXPECT_FLOAT_EQ(fill->FilledSector().startDegrees, s.start) << s.what;
    EXPECT_FLOAT_EQ(fill->FilledSector().sweepDegrees, s.sweep) << s.what;
  }
  fill->type = ImageType::Simple;
  EXPECT_FLOAT_EQ(fill->FilledSector().sweepDegrees, 360) << "a simple image is whole";
}

TEST_F(LayoutTest, AWorldCanvasIsABoardInItsObjectsPlane) {
  GameObject& board = MakeCanvas("Bubble");
  Canvas& canvas = *board.GetComponent<Canvas>();
  canvas.renderMode = RenderMode::WorldSpace;
  board.AddComponent<RectTransform>().sizeDelta = {200, 100};
  board.transform().SetLocalPosition({5, 2, 0});
  board.transform().SetLocalScale(vec3(0.01f));
  RectTransform& label = Widget(board, "Count", vec2(0), vec2(1), vec2(10), vec2(-10));
  Screen::SetSize(1080, 1920);  // a world canvas does not follow the screen
  canvas.Layout();
  // The 200 by 100 board is measured from its centre, so it runs from (-100, -50) to (100, 50),
  // and the label is inset by 10.
  EXPECT_TRUE(RectIs(label.rect(), {-90, -40}, {90, 40}));
  vec3 corner = canvas.CanvasToWorld(label.rect().max);
  // The corner (90, 40) times 0.01 is (0.9, 0.4), added to the board's position (5, 2).
  EXPECT_NEAR(glm::distance(corner, vec3(5.9f, 2.4f, 0)), 0, 1e-5f);
}

}  // namespace
