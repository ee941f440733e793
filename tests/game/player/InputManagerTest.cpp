#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/ui/UIImage.h"
#include "game/player/InputManager.h"
#include "game/player/InputProvider.h"
#include "game/player/PlayerTypes.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/FrameStep.h"
#include "tests/support/TempAssets.h"

using namespace engine;

namespace {

using testing_support::kStep;

// Notes every touch and drag it hears, e.g. "touch 1", "drag 1,0,0 0.6".
struct Listener : Component {
  void OnTouch(bool began) { heard.push_back(std::string("touch ") + (began ? "1" : "0")); }
  void OnDrag(vec3 d, float power) {
    char line[80];
    // Rounding the power to two decimals lets the tests compare whole lines without tripping over
    // float error.
    std::snprintf(line, sizeof line, "drag %g,%g,%g %.2f", d.x, d.y, d.z, power);
    heard.push_back(line);
  }
  std::vector<std::string> heard;
};

// A 1000 × 2000 screen: a 20 px dead zone and a 100 px joystick radius.
struct InputManagerTest : ::testing::Test {
  InputManagerTest() { Screen::SetSize(1000, 2000); }

  InputManager& MakeInput(bool freeMove, float followSpeed = 10) {
    GameObject& object = world.CreateObject("Input");
    object.SetActive(false);
    auto& input = object.AddComponent<InputManager>();
    input._dragMin = 0.02f;
    input._dragMax = 0.1f;
    input._freeMove = freeMove;
    input._distanceSensitive = true;
    input._handleFollowSpeed = followSpeed;
    object.SetActive(true);
    input.OnTouchEvent.Add(listener, &Listener::OnTouch);
    input.OnDragEvent.Add(listener, &Listener::OnDrag);
    return input;
  }
  // One frame with these pointer events.
  void Frame(std::initializer_list<InputEvent> events, float step = kStep) {
    for (const InputEvent& e : events) devices.Push(e);
    world.Frame(step);
  }
  static InputEvent Down(float x, float y) { return {InputEvent::Type::ButtonDown, {x, y}}; }
  static InputEvent Move(float x, float y) { return {InputEvent::Type::PointerMove, {x, y}}; }
  static InputEvent Up() { return {InputEvent::Type::ButtonUp, {0, 0}, false}; }
  std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }
  // A widget over the screen's corner, 200 px square.
  void MakeWidget() {
    GameObject& hud = ui_test::MakeCanvas(world, "Hud");
    ui_test::Widget(hud, "Button", vec2(0), vec2(0), vec2(0), vec2(200, 200))
        .gameObject()
        .AddComponent<UIImage>();
  }

  World world;
  InputSystem& devices = AddEngineSystems(world).input;
  Listener* listener = &world.CreateObject("Listener").AddComponent<Listener>();
};

using Lines = std::vector<std::string>;

TEST_F(InputManagerTest, ADragGivesAGroundDirectionAndAStrengthUntilRelease) {
  InputManager& input = MakeInput(false);
  Frame({Down(500, 500)});
  Frame({Move(510, 500)});  // inside the dead zone
  EXPECT_EQ(Heard(), (Lines{"touch 1"}));
  EXPECT_FALSE(input.IsDragging());

  // Strength is distance over radius, at most 1: 60 px of 100 gives 0.60, 100 px gives 1.00, and
  // 1000 px is cut to 1.00.
  Frame({Move(560, 500)});   // screen right is world +x
  Frame({Move(500, 500)});   // back to the centre: the drag goes on, with no strength
  Frame({Move(500, 400)});   // screen down is world -z
  Frame({Move(500, 1500)});  // far beyond the radius: full strength, the centre stays
  EXPECT_EQ(Heard(),
            (Lines{"drag 1,0,0 0.60", "drag 1,0,0 0.00", "drag 0,0,-1 1.00", "drag 0,0,1 1.00"}));
  EXPECT_EQ(input.CenterPos(), vec3(500, 500, 0));

  Frame({Up()});
  EXPECT_EQ(Heard(), (Lines{"touch 0"})) << "no drag on the frame of release";
  EXPECT_FALSE(input.IsDragging());
  Frame({});
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(InputManagerTest, ATouchWithinTheDeadZoneOnlyStartsAndEnds) {
  MakeInput(false);
  Frame({Down(500, 500)});
  Frame({Move(515, 500)});
  Frame({Up()});
  EXPECT_EQ(Heard(), (Lines{"touch 1", "touch 0"}));
}

// A desktop window can be resized: the radii follow the screen's shorter side.
TEST_F(InputManagerTest, TheRadiiFollowTheScreenWhenTheWindowIsResized) {
  MakeInput(false);
  Frame({});
  Screen::SetSize(2000, 4000);  // doubled: a 40 px dead zone and a 200 px radius
  Frame({Down(500, 500)});
  Frame({Move(530, 500)});  // inside the new dead zone
  Frame({Move(600, 500)});
  EXPECT_EQ(Heard(), (Lines{"touch 1", "drag 1,0,0 0.50"}));
}

TEST_F(InputManagerTest, WithFreeMoveTheCentreIsDrawnBehindTheFinger) {
  InputManager& input = MakeInput(true, 1000);  // t reaches 1 in one frame
  Frame({Down(500, 500)});
  // The finger is 300 px from the centre and the radius is 100, so the centre moves 200 px, from
  // 500 to 700.
  Frame({Move(500, 800)});
  EXPECT_EQ(input.CenterPos(), vec3(500, 700, 0)) << "exactly the radius behind the finger";
  EXPECT_EQ(Heard(), (Lines{"touch 1", "drag 0,0,1 1.00"}));
}

TEST_F(InputManagerTest, AFingerThatGoesDownOnAWidgetStartsNothing) {
  MakeInput(false);
  MakeWidget();
  Frame({Down(100, 100)});
  Frame({Move(400, 100)});
  Frame({Up()});
  EXPECT_EQ(Heard(), Lines{});
}

// At a low frame rate a press and the first move, or a release and the next press, fall into
// one frame: the drag is measured from where the finger went down, and no press is lost.
TEST_F(InputManagerTest, EveryPressAndReleaseOfASlowFrameCountsWhereItHappened) {
  InputManager& input = MakeInput(true);
  struct Case {
    const char* name;
    std::vector<std::vector<InputEvent>> frames;
    Lines heard;
  };
  const Case cases[] = {
      {"a press and a move in one frame",
       {{Down(500, 500), Move(560, 500)}, {}},
       {"touch 1", "drag 1,0,0 0.60", "drag 1,0,0 0.60"}},
      {"a release and a new press and move in one frame",
       {{Down(500, 500), Move(500, 440)}, {Up(), Down(300, 300), Move(300, 350)}},
       {"touch 1", "drag 0,0,-1 0.60", "touch 0", "touch 1", "drag 0,0,1 0.50"}},
      {"a tap within one frame",
       {{Down(500, 500), Move(700, 500), Up()}, {}},
       {"touch 1", "touch 0"}},
      {"two taps and a press in one frame",
       {{Down(100, 100), Up(), Down(200, 200), Up(), Down(500, 500), Move(500, 580)}},
       {"touch 1", "touch 0", "touch 1", "touch 0", "touch 1", "drag 0,0,1 0.80"}},
  };
  for (float step : {1 / 60.f, 1 / 5.f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at a step of " + std::to_string(step));
      for (const auto& events : c.frames) {
        for (const InputEvent& e : events) devices.Push(e);
        world.Frame(step);
      }
      EXPECT_EQ(Heard(), c.heard);
      Frame({Up()});
      Heard();
      EXPECT_FALSE(input.IsDragging());
    }
  }
}

// A press on a widget belongs to the interface even when the release and a new press off it
// come in the same frame; the new one is the game's.
TEST_F(InputManagerTest, OnlyThePressOnAWidgetIsTheInterfacesInASlowFrame) {
  MakeInput(false);
  MakeWidget();
  Frame({Down(100, 100), Move(400, 100), Up(), Down(500, 500), Move(500, 440)}, 1 / 5.f);
  EXPECT_EQ(Heard(), (Lines{"touch 1", "drag 0,0,-1 0.60"}));
}

TEST(InputProviderTest, FindsTheScenesInputOrCopiesTheTemplateAndReplacesADestroyedOne) {
  testing_support::TempAssets files;
  RegisterPlayerTypes();
  files.Write("templates/Input.json",
              R"({"name": "Input", "components": [{"type": "InputManager"}]})");
  files.Write("data/Provider.json", R"({"type": "InputProvider", "fields": {"_prefab": "Input"}})");
  World world;  // templates are read while a world runs
  auto* provider = Assets::Find<InputProvider>("Provider");
  ASSERT_TRUE(provider);
  auto& listener = world.CreateObject("Listener").AddComponent<Listener>();
  // Adding a handler makes the provider look for an input; the world has none yet, so it copies
  // the template.
  provider->AddOnTouch(&listener, &Listener::OnTouch);
  auto copies = world.FindObjectsOfType<InputManager>();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(&copies[0]->gameObject().scene(), &world.PersistentScene()) << "kept across loads";
  EXPECT_EQ(copies[0]->OnTouchEvent.HandlerCount(), 1u);

  world.Destroy(copies[0]->gameObject());
  // Gives the destruction a frame to finish before the provider is asked again.
  world.Frame(kStep);
  auto& own = world.CreateObject("SceneInput").AddComponent<InputManager>();
  provider->AddOnDrag(&listener, &Listener::OnDrag);
  EXPECT_EQ(own.OnDragEvent.HandlerCount(), 1u) << "the scene's own input is found";
  EXPECT_EQ(&own.gameObject().scene(), &world.ActiveScene()) << "and not moved";
  EXPECT_EQ(world.FindObjectsOfType<InputManager>().size(), 1u);
}

}  // namespace

// A gamepad's left stick, through SDL's own event structure (no device needed), steers as a
// finger dragged the same way and as far (the stick's tilt times the joystick's radius).
TEST_F(InputManagerTest, AGamepadStickSteersLikeAFingerDraggedTheSameWay) {
  InputManager& input = MakeInput(false);
  struct Case {
    float x, y;  // the tilt, screen right and up
  };
  const Case cases[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-0.5f, -0.5f}, {0.3f, 0}};
  auto stick = [&](float x, float y) {
    for (auto [axis, value] :
         {std::pair{SDL_CONTROLLER_AXIS_LEFTX, x}, {SDL_CONTROLLER_AXIS_LEFTY, -y}}) {
      SDL_Event e{};
      e.type = SDL_CONTROLLERAXISMOTION;
      e.caxis.axis = static_cast<uint8_t>(axis);
      e.caxis.value = static_cast<int16_t>(value * 32767);
      auto event = TranslateSdlInput(e, {1000, 2000}, {1000, 2000});
      ASSERT_TRUE(event);
      devices.Push(*event);
    }
    world.Frame(kStep);
  };
  for (const Case& c : cases) {
    Frame({Down(500, 500)});
    Frame({Move(500 + c.x * 100, 500 + c.y * 100)});
    Frame({Up()});
    Lines finger = Heard();
    stick(c.x, c.y);
    stick(0, 0);
    EXPECT_EQ(Heard(), finger) << c.x << ", " << c.y;
    EXPECT_FALSE(input.IsDragging());
  }
  stick(0.1f, 0.05f);  // inside the dead zone, as a finger's 11 px: no touch, no drag
  EXPECT_EQ(Heard(), Lines{});
}
