#include <functional>

#include "engine/data/EngineSystems.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace ui_test;

namespace {

// A backdrop the pointer goes through, a "Play" button (200 × 100 at the centre of the screen)
// with a label inside it, and a badge lying over its right end.
struct Menu {
  // The click handler captures this, so a Menu has to stay where it was built for as long as its
  // button can be clicked.
  explicit Menu(World& world) : hud(MakeCanvas(world, "Hud")) {
    Widget(hud, "Backdrop", vec2(0), vec2(1), vec2(0), vec2(0))
        .gameObject()
        .AddComponent<UIImage>()
        .raycastTarget = false;
    play = &Widget(hud, "Play", vec2(0.5f), vec2(0.5f), vec2(-100, -50), vec2(100, 50));
    play->gameObject().AddComponent<UIImage>();
    playButton = &play->gameObject().AddComponent<Button>();
    playButton->onClick.Add([this] { clicks.push_back("Play"); });
    // The label covers (270, 600) to (400, 630) within the button's (260, 590) to (460, 690). It
    // has no Button of its own, so a tap on it counts for the one above it in the hierarchy.
    Widget(play->gameObject(), "Label", vec2(0), vec2(1), vec2(10), vec2(-60))
        .gameObject()
        .AddComponent<UIText>()
        .text = "PLAY";
    // Created after the button, the badge lies on top of it from x 420 to 460, and it has no
    // handler to pass a click to.
    Widget(hud, "Badge", vec2(0.5f), vec2(0.5f), vec2(60, -50), vec2(100, 50))
        .gameObject()
        .AddComponent<UIImage>();
  }
  // Press at `down`, release at `up`: whether the press landed on a widget.
  bool Tap(vec2 down, vec2 up) {
    bool overWidget = router.PointerDown(down);
    router.PointerUp(up);
    return overWidget;
  }

  GameObject& hud;
  RectTransform* play;
  Button* playButton;
  PointerRouter router;
  std::vector<std::string> clicks;
};

// kOnPlay is on the button but above the label, and kClear touches nothing but the backdrop.
constexpr vec2 kOnPlay{300, 640};
constexpr vec2 kOnLabel{300, 620};
constexpr vec2 kOnBadge{440, 640};
constexpr vec2 kClear{360, 200};

class PointerTest : public UiTest {
 protected:
  // The base class owns the world, so it exists before the menu is built in it.
  Menu menu{world};
};

TEST_F(PointerTest, ThePointerIsOverAWidgetOnlyWhereOneTakesIt) {
  struct Case {
    const char* what;
    vec2 point;
    bool over;
  };
  const Case cases[] = {
      {"a button", kOnPlay, true},
      {"a label", kOnLabel, true},
      {"an image on top", kOnBadge, true},
      {"a backdrop that lets the pointer through", kClear, false},
      {"off the screen", {-5, -5}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPointerOverWidget(c.point), c.over) << c.what;

  menu.play->gameObject().SetActive(false);
  EXPECT_FALSE(IsPointerOverWidget(kOnPlay)) << "an inactive widget";
  menu.play->gameObject().SetActive(true);
  menu.hud.GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(IsPointerOverWidget(kOnPlay)) << "a disabled canvas";
}

TEST(PointerRoutingTest, APressReachesTheTopMostButtonAndNotTheGame) {
  struct Case {
    const char* what;
    std::function<void(World&, Menu&)> arrange;
    vec2 down, up;
    bool overWidget;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"a tap on the button clicks it", {}, kOnPlay, kOnPlay, true, {"Play"}},
      {"a tap on its label clicks it too", {}, kOnLabel, kOnLabel, true, {"Play"}},
      {"a release elsewhere clicks nothing", {}, kOnPlay, kClear, true, {}},
      {"a press that began in the game clicks nothing", {}, kClear, kOnPlay, false, {}},
      {"an image over the button takes the press", {}, kOnBadge, kOnBadge, true, {}},
      {"a button that is not interactable still takes the press",
       [](World&, Menu& m) { m.playButton->interactable = false; },
       kOnPlay,
       kOnPlay,
       true,
       {}},
      {"a disabled button does not click",
       [](World&, Menu& m) { m.playButton->SetEnabled(false); },
       kOnPlay,
       kOnPlay,
       true,
       {}},
      {"a canvas sorted above wins",
       [](World& world, Menu& m) {
         // Sorting order 1 puts this canvas above the HUD's 0. Its button spans (210, 490) to
         // (510, 790) and so covers Play completely.
         GameObject& popup = MakeCanvas(world, "Popup", 1);
         Button& ok = Widget(popup, "Ok", vec2(0.5f), vec2(0.5f), vec2(-150), vec2(150))
                          .gameObject()
                          .AddComponent<Button>();
         ok.gameObject().AddComponent<UIImage>();
         ok.onClick.Add([&m] { m.clicks.push_back("Ok"); });
       },
       kOnPlay,
       kOnPlay,
       true,
       {"Ok"}},
  };
  for (const Case& c : cases) {
    // Each case gets its own world and menu, so a button disabled in one case doesn't affect the
    // next and the click list starts empty.
    World world;
    Menu menu(world);
    // Cases without a set-up step hold an empty function, and calling that would throw.
    if (c.arrange) c.arrange(world, menu);
    EXPECT_EQ(menu.Tap(c.down, c.up), c.overWidget) << c.what;
    EXPECT_EQ(menu.clicks, c.clicks) << c.what;
  }
}

// The main camera at (0, 3.4, -10) looking along +z, orthographic: on the 720 × 1280 screen a
// world unit is 100 pixels and the world's origin is at (360, 300).
Camera& MakeMainCamera(World& world) {
  GameObject& object = world.CreateObject("Camera");
  object.SetTag("MainCamera");
  object.transform().SetPosition({0, 3.4f, -10});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 6.4f;
  return camera;
}

// A world canvas 2 × 1 units around the origin, facing that camera, and an "Upgrade" button
// over all of it.
Button& MakeUpgradeStand(World& world) {
  GameObject& stand = MakeCanvas(world, "Stand");
  stand.GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  stand.AddComponent<RectTransform>().sizeDelta = {200, 100};
  stand.transform().SetLocalScale(vec3(0.01f));
  Button& upgrade = Widget(stand, "Upgrade", vec2(0), vec2(1), vec2(0), vec2(0))
                        .gameObject()
                        .AddComponent<Button>();
  upgrade.gameObject().AddComponent<UIImage>();
  return upgrade;
}

TEST_F(PointerTest, AButtonOnAWorldCanvasIsHitWhereTheMainCameraShowsIt) {
  Button& upgrade = MakeUpgradeStand(world);
  upgrade.onClick.Add([this] { menu.clicks.push_back("Upgrade"); });
  EXPECT_FALSE(menu.Tap({400, 320}, {400, 320})) << "no camera shows it";
  Camera& camera = MakeMainCamera(world);

  EXPECT_TRUE(menu.Tap({400, 320}, {400, 320}));
  EXPECT_FALSE(menu.Tap({500, 300}, {500, 300})) << "beside the board";
  Transform& stand = *upgrade.transform().Parent();
  stand.SetLocalEulerAngles({0, 0, 90});  // turned on end: now 1 wide, 2 high
  EXPECT_FALSE(menu.Tap({440, 300}, {440, 300}));
  EXPECT_TRUE(menu.Tap({360, 390}, {360, 390}));
  EXPECT_TRUE(menu.Tap(kOnPlay, kOnPlay)) << "screen canvases lie above world ones";
  camera.transform().SetPosition({0, 3.4f, 10});
  EXPECT_FALSE(menu.Tap({360, 390}, {360, 390})) << "behind the camera";
  EXPECT_EQ(menu.clicks, (std::vector<std::string>{"Upgrade", "Upgrade", "Play"}));
}

// A sign over the world (a fish's lock sign, its progress bar) is a display: a finger that
// goes down on it steers the player. Only a world canvas's buttons take the pointer.
TEST_F(PointerTest, AWorldCanvasWithoutAButtonLetsThePointerThrough) {
  Button& upgrade = MakeUpgradeStand(world);
  MakeMainCamera(world);
  EXPECT_TRUE(IsPointerOverWidget({400, 320}));
  upgrade.SetEnabled(false);
  EXPECT_FALSE(IsPointerOverWidget({400, 320})) << "the same board, a display now";
}

// A headless world maps world canvases as a window run does: no renderer is needed.
TEST_F(UiTest, APressOnAWorldCanvasButtonInAHeadlessWorldClicksIt) {
  InputSystem& input = AddEngineSystems(world).input;
  MakeMainCamera(world);
  int clicks = 0;
  MakeUpgradeStand(world).onClick.Add([&] { ++clicks; });
  input.Push({InputEvent::Type::ButtonDown, {400, 320}});
  world.Frame(1.f / 60);
  input.Push({InputEvent::Type::ButtonUp, {400, 320}});
  world.Frame(1.f / 60);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
