/*
 * Checks effects by running them frame by frame and comparing positions, offsets and money with
 * values worked out by hand. The scene tests load a few objects from JSON, let at least one frame
 * pass so the components can start, then act and step on. The curve formulas are tested without a
 * scene. Expected times rest on a step of a sixtieth of a second, so 30 frames make half a second
 * and a flight of 0.3 s takes 18.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Time.h"
#include "engine/platform/Key.h"
#include "engine/render/LineRenderer.h"
#include "game/core/MoneyRecource.h"
#include "game/effects/ArrowRenderer.h"
#include "game/effects/GeometricFormula.h"
#include "game/effects/MaterialTiling.h"
#include "game/effects/SplashManager.h"
#include "game/effects/SplashSolo.h"
#include "tests/support/Near.h"
#include "tests/support/TestGame.h"

using namespace engine;
using testing_support::GameTest;

namespace {

TEST_F(GameTest, TheArrowLineFollowsItsTargetAndThePlayerAndHidesWithoutATarget) {
  LoadObjects(R"({"name": "Player", "position": [1, 0, 2], "components": [
      {"type": "PlayerData", "fields": {"playerTransform": "Player"}}]},
    {"name": "Target", "position": [5, 0, -3]},
    {"name": "Arrow", "components": [{"type": "ArrowRenderer", "fields": {"arrowRenderer": "Arrow/Line",
      "lift": [0, 0.1, 0]}}], "children": [{"name": "Line", "components": [{"type": "LineRenderer"},
      {"type": "MaterialTiling", "fields": {"Speed": [0, -0.75]}}]}]})");
  auto& arrow = Get<ArrowRenderer>("Arrow");
  auto& line = Get<LineRenderer>("Arrow/Line");
  // With no target set, the line's whole object is inactive. HideArrow further down is checked on
  // the line component instead.
  Frames(1);
  EXPECT_FALSE(line.gameObject().activeSelf());

  arrow.ChangeArrowTarget(&Find("Target"));
  arrow.ShowArrow();
  Frames(30);
  EXPECT_TRUE(line.gameObject().activeSelf());
  // Point 0 is the target and point 1 the player, each raised by `lift`: the target at (5, 0, -3)
  // gives (5, 0.1, -3).
  EXPECT_EQ(line.GetPosition(0), vec3(5, 0.1f, -3));
  EXPECT_EQ(line.GetPosition(1), vec3(1, 0.1f, 2));
  // Half a second at -0.75 tiles a second, wrapped into one tile.
  EXPECT_NEAR(line.material.GetTextureOffset("_MainTex").y, 1 - 0.375f, 0.02f);

  arrow.HideArrow();
  // Read straight after hiding, with no frame between, so any later scrolling would show as a
  // difference.
  const vec2 offset = line.material.GetTextureOffset("_MainTex");
  Frames(5);
  EXPECT_FALSE(line.enabled());
  EXPECT_EQ(line.material.GetTextureOffset("_MainTex"), offset) << "a hidden line stands still";
}

// Uses content written by the test itself, so the drop's numbers don't depend on the shipped
// templates.
struct OwnContentTest : GameTest {
  OwnContentTest() : GameTest({.content = testing_support::Content::Own}) {}
};

TEST_F(OwnContentTest, ASplashDropFliesItsArcAndOnItsLastFrameStandsJustBeyondItsEnd) {
  // Both ranges have equal ends and crossAmount is 0, which leaves nothing to chance: the flight
  // takes 0.3 s, rises by 2 and does not swerve.
  files.Write("templates/Drop.json", R"({"name": "Drop", "components": [{"type": "SplashSolo",
    "fields": {"durationRange": [0.3, 0.3], "heightRange": [2, 2], "crossAmount": 0,
    "scaleCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}}]})");
  LoadObjects(R"({"name": "Splashes", "components": [{"type": "SplashManager", "fields": {
      "splashSolo": "Drop"}}]},
    {"name": "From", "position": [0, 0, 0]}, {"name": "To", "position": [4, 0, 0]})");
  Frames(1);
  auto& splashes = Get<SplashManager>("Splashes");
  SplashSolo* drop = splashes.CreatSplash(Find("From"), Find("To"));
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->name(), "choice_1");
  // The control point is halfway along, at x = 2, and lifted by the full height of 2. The curve
  // itself only reaches half of that.
  EXPECT_EQ(drop->ControlPoint({0, 0, 0}, {4, 0, 0}), vec3(2, 2, 0)) << "the height itself";
  EXPECT_EQ(drop->transform().Position(), vec3(0));

  vec3 last{0};
  // `last` is taken before each frame, so after the loop it holds the drop's final position while
  // still active.
  while (drop->gameObject().activeSelf()) {
    last = drop->transform().Position();
    Frames(1);
  }
  // The frame that hands it back (t = 19 / 18) placed it there before it went.
  const float t = 19.f / 18.f;
  // The curve's x runs evenly from 0 to 4, so at t = 19 / 18 it is 4 x 19 / 18, about 4.22.
  // QuadraticBezier must therefore accept a t beyond 1, unlike BezierFromula, which clamps it.
  EXPECT_GT(drop->transform().Position().x, 4);
  EXPECT_NEAR(drop->transform().Position().x, QuadraticBezier({0, 0, 0}, {2, 2, 0}, {4, 0, 0}, t).x,
              1e-3f);
  EXPECT_LE(last.x, 4);
  EXPECT_EQ(splashes.IdleCount(), 1u);
  EXPECT_EQ(splashes.CreatSplash(Find("From"), Find("To")), drop) << "the idle drop is taken again";
}

TEST(GeometricFormulaTest, BezierPointsClampTAndHandlesFollowTheSmoothedDirection) {
  const vec3 a{0, 0, 0}, b{2, 2, 0}, c{4, 0, 0}, d{6, 2, 0};
  // 1.5 counts as 1 and gives the end point. At 0.5 the weights are 1/4, 1/2 and 1/4: x = 1 + 1 =
  // 2 and y = 1.
  EXPECT_EQ(GeometricFormula::BezierFromula(a, b, c, 1.5f), c);
  EXPECT_EQ(GeometricFormula::BezierFromula(a, b, c, 0.5f), vec3(2, 1, 0));
  EXPECT_EQ(GeometricFormula::BezierFromula(a, b, c, d, -1), a);
  EXPECT_EQ(GeometricFormula::BezierFromula(a, b, c, d, 1), d);

  GeometricFormula formula;
  const std::array<vec3, 3> points{vec3(0, 0, 0), vec3(10, 0, 0), vec3(10, 0, 10)};
  auto handles = formula.BezierList_MakeHandler(points);
  ASSERT_EQ(handles.size(), 3u);
  // The ends go on straight: their tangents run along their one segment.
  EXPECT_EQ(handles[0].points[0], vec3(0));
  EXPECT_TRUE(testing_support::Near(handles[0].points[2], vec3(3, 0, 0)));
  // The corner's tangent halves the turn; each handle 0.3 of its own segment.
  const vec3 diagonal = glm::normalize(vec3(1, 0, 1));
  // The directions in and out, (1, 0, 0) and (0, 0, 1), add up to the diagonal. Both segments are
  // 10 long, so each handle reaches 0.3 x 10 = 3 along it.
  EXPECT_TRUE(testing_support::Near(handles[1].points[0], vec3(10, 0, 0) - diagonal * 3.f));
  EXPECT_TRUE(testing_support::Near(handles[1].points[2], vec3(10, 0, 0) + diagonal * 3.f));
  // The last point is (10, 0, 10), so the zero here is an outgoing handle left unset, not a
  // position.
  EXPECT_EQ(handles[2].points[2], vec3(0));
  EXPECT_TRUE(formula.BezierList_MakeHandler({}).empty());
}

TEST_F(GameTest, TheDeveloperKeysSetTheTimeScaleAndHoldingEnterAddsMoney) {
  LoadObjects(std::string(testing_support::kManagers) +
              R"(, {"name": "Developer", "components": [{"type": "TolvanSpshial"}]})");
  Frames(1);
  EXPECT_EQ(Time::targetFrameRate(), 60);
  // Keypad1 comes last to bring the scale back to 1 before the Enter key is tried.
  for (auto [key, scale] : {std::pair{Key::Keypad0, 0.25f}, std::pair{Key::Keypad2, 3.f},
                            std::pair{Key::Keypad3, 10.f}, std::pair{Key::Keypad1, 1.f}}) {
    Press(key);
    EXPECT_EQ(Time::timeScale(), scale);
  }
  const int before = MoneyRecource::Value;
  using Type = InputEvent::Type;
  // One key-down is sent and no repeats, so the three payments come from the key being held over
  // three frames. The two frames after the key-up must add nothing.
  input.Push({.type = Type::KeyDown, .hasPosition = false, .key = Key::KeypadEnter});
  Frames(3);
  input.Push({.type = Type::KeyUp, .hasPosition = false, .key = Key::KeypadEnter});
  Frames(2);
  EXPECT_EQ(MoneyRecource::Value - before, 3 * 12345);
}

}  // namespace
