/*
 * Steps an Animator through controllers built from JSON and checks its state, the pose of a child
 * arm, the events raised and the messages logged. Callers set parameters between frames, and a
 * frame then tests the transitions and advances the clip. A state entered by a transition is posed
 * at its clip's start in that frame and moves on from the next one, whereas the first state is
 * posed as soon as its controller is installed. Most tests share the cook graph and its three
 * clips; those about events, lost targets and overrides set up their own controller.
 */
#include <functional>

#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace anim_test;

namespace {

// A cook that works in a loop and dives when told, with clips that move its arm.
constexpr const char* kCookGraph = R"({
  "parameters": [
    { "name": "IsCooking", "type": "bool" },
    { "name": "Dive", "type": "trigger" },
    { "name": "DiveIndex", "type": "int" },
    { "name": "WorkSpeed", "type": "float", "default": 1 }
  ],
  "states": [
    { "name": "Idle", "clip": "Rest" },
    { "name": "Cook", "clip": "Stir", "speedParameter": "WorkSpeed" },
    { "name": "Dive", "clip": "Jump" }
  ],
  "transitions": [
    { "from": "Idle", "to": "Cook", "when": ["IsCooking"] },
    { "from": "Cook", "to": "Idle", "when": ["!IsCooking"] },
    { "from": "*", "to": "Dive", "when": ["Dive", "DiveIndex == 2"] },
    { "from": "Dive", "to": "Idle", "atEnd": true }
  ]
})";

class AnimatorTest : public AnimTest {
 protected:
  // EventNotes sits on chef beside the Animator, where the clips' events look for their methods.
  // The Swatch goes on the arm because Stir animates the arm's alpha.
  AnimatorTest() {
    chef.AddComponent<EventNotes>();
    arm.AddComponent<Swatch>();
    rest = Clip(R"({"length": 1, "loop": true, "tracks": {"Arm": {"position": {"y": [[0, 0]]}}}})",
                "Rest");
    // Every track runs in a straight line over one second, so after t seconds y is t, the turn is
    // 90t degrees and alpha is 1 - t.
    stir = Clip(R"({"length": 1, "loop": true, "tracks": {"Arm": {
                      "position": {"y": [[0, 0], [1, 1]]},
                      "rotation": {"z": [[0, 0], [1, 90]]},
                      "alpha": [[0, 1], [1, 0]]}}})",
                "Stir");
    // Does not loop, so it can end and open the "atEnd" transition; its 0.2 s are two frames.
    jump = Clip(R"({"length": 0.2, "tracks": {"Arm": {"scale": [[0, 1], [0.2, 2]]}}})", "Jump");
  }
  Animator& MakeAnimator(const char* graph = kCookGraph) {
    Animator& a = chef.AddComponent<Animator>();
    // The states find their clips by name, so the names given in the constructor must match those
    // in the graph.
    a.SetController(Controller(graph, {rest, stir, jump}));
    return a;
  }
  float ArmY() const { return arm.transform().LocalPosition().y; }

  GameObject& chef = world.CreateObject("Chef");
  GameObject& arm = world.CreateObject("Arm", &chef.transform());
  std::shared_ptr<const AnimationClip> rest, stir, jump;
};

TEST_F(AnimatorTest, TransitionsFollowTheParameters) {
  Animator& animator = MakeAnimator();
  struct Step {
    const char* what;
    std::function<void(Animator&)> act;
    const char* state;  // after one frame
  };
  // The steps share one animator and build on each other, so their order matters. The trigger set
  // in the fifth waits because DiveIndex is still 0; the sixth sets it to 2 and Dive starts at 0
  // s. The next frame brings the clip to 0.1 s, and the one after to 0.2 s, its end, which leads
  // to Idle in that same frame. DiveIndex stays 2, so in the last step a trigger still set would
  // dive again.
  const Step steps[] = {
      {"starts in the first state", [](Animator&) {}, "Idle"},
      {"a bool opens a transition", [](Animator& a) { a.SetBool("IsCooking", true); }, "Cook"},
      {"and stays while it holds", [](Animator&) {}, "Cook"},
      {"a negated bool leads back", [](Animator& a) { a.SetBool("IsCooking", false); }, "Idle"},
      {"an int condition must hold too", [](Animator& a) { a.SetTrigger("Dive"); }, "Idle"},
      {"the waiting trigger fires once it does", [](Animator& a) { a.SetInteger("DiveIndex", 2); },
       "Dive"},
      {"a clip that has not ended holds its state", [](Animator&) {}, "Dive"},
      {"at the clip's end the state moves on", [](Animator&) {}, "Idle"},
      {"the trigger was used up", [](Animator&) {}, "Idle"},
  };
  for (const Step& step : steps) {
    // The change comes before the frame because parameters are only acted on when the animator
    // steps.
    step.act(animator);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), step.state) << step.what;
  }
}

TEST_F(AnimatorTest, ATriggerSetTwiceIsTakenOnceAndResetClearsIt) {
  Animator& animator = MakeAnimator();
  animator.SetInteger("DiveIndex", 2);
  animator.SetTrigger("Dive");
  // A trigger is either set or not and keeps no count, so the second call changes nothing.
  animator.SetTrigger("Dive");
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Dive");
  Frames(6);  // the dive ends after two frames; no second one follows
  EXPECT_EQ(animator.CurrentStateName(), "Idle");

  animator.SetTrigger("Dive");
  // DiveIndex is still 2, so without this reset the next frame would enter Dive.
  animator.ResetTrigger("Dive");
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, TheStateClipPosesChildrenAtTheSpeedItsParameterSets) {
  Animator& animator = MakeAnimator();
  animator.SetBool("IsCooking", true);
  Frames(1);  // enters Cook, posed at its start
  EXPECT_FLOAT_EQ(ArmY(), 0);
  // Four frames at speed 1 bring the clip to 0.4 s: y is 0.4, the turn 90 × 0.4 = 36 degrees and
  // alpha 1 - 0.4 = 0.6.
  Frames(4);
  EXPECT_NEAR(ArmY(), 0.4f, 1e-5f);
  EXPECT_NEAR(arm.transform().LocalEulerAngles().z, 36, 1e-3f);
  EXPECT_NEAR(arm.GetComponent<Swatch>()->color.a, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(arm.GetComponent<Swatch>()->color.r, 1) << "only alpha is animated";

  animator.SetFloat("WorkSpeed", 2);
  // Two frames at double speed add 2 × 0.1 × 2 = 0.4 s, from 0.4 to 0.8. That stays short of the 1
  // s lap, where y would wrap back to 0.
  Frames(2);
  EXPECT_NEAR(ArmY(), 0.8f, 1e-5f);
  // The animator's own speed multiplies the state's: WorkSpeed is still 2, yet the clip stands
  // still.
  animator.speed = 0;
  Frames(3);
  EXPECT_NEAR(ArmY(), 0.8f, 1e-5f) << "a speed of 0 holds the pose";
}

TEST_F(AnimatorTest, EventsReachTheMethodsInTimeOrder) {
  // The events are listed out of order on purpose; they must be raised by time, not by their place
  // in the file.
  auto launch = Clip(R"({"length": 1, "events": [
      {"time": "end", "method": "OnServingDone"},
      {"time": 0.6, "method": "OnServeFood"},
      {"time": 0.1, "method": "OnPickpPan"},
      {"time": 0.35, "method": "OnFoodReady"}]})",
                     "Launch");
  auto graph = Controller(R"({
    "parameters": [{ "name": "WorkSpeed", "type": "float", "default": 1 }],
    "states": [{ "name": "Launch", "clip": "Launch", "speedParameter": "WorkSpeed" }]})",
                          {launch});
  Animator& animator = chef.AddComponent<Animator>();
  animator.SetController(graph);
  // An event is raised in the frame whose step reaches its time: 0.35 s lies between frames 3 and
  // 4, so it comes in frame 4. The clip ends in frame 10, and the two frames after it must add
  // nothing.
  Frames(12);
  EXPECT_EQ(EventNotes::Take(),
            (Lines{"OnPickpPan@1", "OnFoodReady@4", "OnServeFood@6", "OnServingDone@10"}));

  // Four times as fast, a frame passes several events: still in order.
  animator.SetController(graph);
  // Installing the graph again has put Launch back to its start. Each frame now covers 0.4 s:
  // frame 13 passes 0.1 and 0.35, frame 14 reaches 0.8 and passes 0.6, and frame 15 reaches the
  // end.
  animator.SetFloat("WorkSpeed", 4);
  Frames(4);
  EXPECT_EQ(EventNotes::Take(),
            (Lines{"OnPickpPan@13", "OnFoodReady@13", "OnServeFood@14", "OnServingDone@15"}));
}

TEST_F(AnimatorTest, ALoopingClipRaisesItsEventsEveryLapAndPassesArguments) {
  // The type of the argument must suit the method: the number goes to Pick, which takes an int,
  // and the text to Say, which takes a string.
  auto tick = Clip(R"({"length": 0.2, "loop": true, "events": [
      {"time": 0, "method": "Pick", "argument": 3},
      {"time": "end", "method": "Say", "argument": "lap"}]})",
                   "Tick");
  Animator& animator = chef.AddComponent<Animator>();
  animator.SetController(Controller(R"({"states": [{"name": "Tick", "clip": "Tick"}]})", {tick}));
  // The event at 0 belongs to the first step, so it is raised in frame 1. Frame 2 reaches 0.2 s,
  // which is both the end of one lap and the start of the next, so the end event comes first and
  // the event at 0 follows in the same frame. Frame 4 does the same.
  Frames(4);
  EXPECT_EQ(EventNotes::Take(),
            (Lines{"Pick 3@1", "Say lap@2", "Pick 3@2", "Say lap@4", "Pick 3@4"}));
  // Laps are counted rather than wrapped: 0.4 s of a 0.2 s clip is 2.
  EXPECT_NEAR(animator.NormalizedTime(), 2, 1e-5f);
}

TEST_F(AnimatorTest, EnablingStartsAgainFromTheFirstStateWithDefaults) {
  Animator& animator = MakeAnimator();
  animator.SetBool("IsCooking", true);
  animator.SetFloat("WorkSpeed", 3);
  Frames(1);
  ASSERT_EQ(animator.CurrentStateName(), "Cook");
  // No frame runs between these calls and the checks, so enabling itself must bring back the first
  // state and the default parameters.
  chef.SetActive(false);
  chef.SetActive(true);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_FALSE(animator.GetBool("IsCooking"));
  EXPECT_FLOAT_EQ(animator.GetFloat("WorkSpeed"), 1);
}

TEST_F(AnimatorTest, AnOverrideControllerSwapsClipsByName) {
  auto base = Controller(kCookGraph, {rest, stir, jump});
  auto overrides = std::make_shared<AnimatorOverrideController>(base);
  // One entry for each clip the base plays: Rest, Stir and Jump.
  ASSERT_EQ(overrides->overridesCount(), 3u);
  auto lifted =
      Clip(R"({"length": 1, "tracks": {"Arm": {"position": {"y": [[0, 5]]}}}})", "Lifted");
  EXPECT_TRUE(overrides->Set("Rest", lifted));
  EXPECT_FALSE(overrides->Set("Swim", lifted)) << "the base plays no clip of that name";
  EXPECT_EQ(overrides->Get("Rest"), lifted);
  // Null means that Stir has no replacement; Get does not fall back to the base clip.
  EXPECT_EQ(overrides->Get("Stir"), nullptr);

  Animator& animator = chef.AddComponent<Animator>();
  animator.SetOverrideController(overrides);
  EXPECT_FLOAT_EQ(ArmY(), 5) << "the first state plays the swapped clip";

  // As the game's clip overrider does: read the pairs, change one, apply them all.
  auto pairs = overrides->overrides();
  // pairs is a copy, so this edit has no effect until it is applied. The first pair is that of
  // Rest, the clip of the first state.
  pairs[0].replacement = nullptr;
  overrides->ApplyOverrides(pairs);
  // Moves the arm away from both clips' heights, so the 0 below can only come from Rest writing y
  // again; Lifted would give 5 and no pose at all would leave 7.
  arm.transform().SetLocalPosition(vec3(7));
  Frames(1);
  EXPECT_FLOAT_EQ(ArmY(), 0) << "a swap made while installed applies at the next step";
  // Asked for its controller, the animator names the base graph, not the override laid over it.
  EXPECT_EQ(animator.runtimeController(), base);
}

TEST_F(AnimatorTest, BadNamesAreReportedOnceAndChangeNothing) {
  Animator& animator = MakeAnimator();
  animator.SetBool("IsCookin", true);
  animator.SetBool("IsCookin", true);
  // A value of the wrong type is refused, not converted: taken as true, it would have led to Cook
  // in the frame below.
  animator.SetFloat("IsCooking", 1);
  // Reading with the wrong type gives 0, although WorkSpeed holds 1.
  EXPECT_EQ(animator.GetInteger("WorkSpeed"), 0);
  animator.Play("Swim");
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_EQ(
      TakeLog(),
      (Lines{"ANIM: animator on \"Chef\" (controller \"test\"): no bool parameter \"IsCookin\"",
             "ANIM: animator on \"Chef\" (controller \"test\"): \"IsCooking\" is a bool, "
             "not a float",
             "ANIM: animator on \"Chef\" (controller \"test\"): \"WorkSpeed\" is a float, "
             "not an int",
             "ANIM: animator on \"Chef\": no state \"Swim\""}));
}

TEST_F(AnimatorTest, MissingTargetsAndMethodsAreReported) {
  // One track names a child that does not exist, the other a child without a colour. Dance is no
  // registered method, while Pick is one but takes an int, which this event does not supply. Both
  // events lie inside the single 0.1 s frame that runs.
  auto lost =
      Clip(R"({"length": 0.1, "tracks": {"Leg": {"scale": "linear"}, "Bare": {"alpha": "linear"}},
                       "events": [{"time": 0.05, "method": "Dance"}, {"time": 0.05, "method": "Pick"}]})",
           "Lost");
  // Bare must exist before the controller is installed, so that its track fails for want of a
  // colour and not of a child.
  world.CreateObject("Bare", &chef.transform());
  Animator& animator = chef.AddComponent<Animator>();
  animator.SetController(Controller(R"({"states": [{"name": "Lost", "clip": "Lost"}]})", {lost}));
  Frames(1);
  EXPECT_EQ(
      TakeLog(),
      (Lines{"ANIM: clip \"Lost\" on \"Chef\": it has no child \"Leg\"; that track is skipped",
             "ANIM: clip \"Lost\" on \"Chef\": \"Bare\" has no image or text to colour",
             "ANIM: clip \"Lost\" on \"Chef\": no component has a method \"Dance\" that takes this "
             "argument, for its event at 0.05 s",
             "ANIM: clip \"Lost\" on \"Chef\": no component has a method \"Pick\" that takes this "
             "argument, for its event at 0.05 s"}));
}

}  // namespace
