/*
 * Loads clip and controller JSON through AnimationLibrary, first from the shipped asset folder and
 * then from small files written to a temporary one. The library is asked by path, and its answers
 * are checked beside the log lines that TempAssets gathered while the files were read.
 * AnimationLibrary keeps what it has read between calls, so the tests reset it before they load
 * and again when done; otherwise a clip from one folder could answer for the same path in another.
 * The last test goes one step further and plays a loaded override controller on an Animator.
 */
#include <filesystem>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/TempAssets.h"

using namespace anim_test;
using testing_support::TempAssets;

namespace {

// Every clip and controller the game ships reads without a message.
TEST(AnimationFilesTest, TheShippedFilesReadCleanly) {
  TempAssets capture;  // only for its log; the files come from the repository
  // Set after capture is built, so that the repository's folder is the one in force for the loads
  // below.
  Assets::SetFolder(SHORELINE_ASSET_DIR);
  AnimationLibrary::Reset();
  const std::filesystem::path root = SHORELINE_ASSET_DIR;
  int files = 0;
  for (const char* kind : {"clips", "controllers"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / kind)) {
      if (entry.path().extension() != ".json") continue;
      // The library takes a path relative to the kind's folder and without its extension:
      // clips/loading/Spin.json is asked for as "loading/Spin".
      std::string path = entry.path().lexically_relative(root / kind).replace_extension().string();
      if (std::string(kind) == "clips")
        AnimationLibrary::Clip(path);
      else
        AnimationLibrary::Controller(path);
      ++files;
    }
  }
  // Guards the log check that follows: a walk that found no files would leave the log empty too.
  EXPECT_GE(files, 9);
  EXPECT_EQ(capture.TakeLog(), Lines{});

  const AnimatorController& chef = *AnimationLibrary::Controller("chef").controller;
  const AnimationClip& launch = *chef.states[chef.FindState("Launch")].clip;
  std::vector<std::string> methods;
  // Events name their handlers by text, so the comparison below pins both the exact spelling and
  // the order in which the clip lists them.
  for (const AnimationEvent& e : launch.events) methods.push_back(e.method);
  EXPECT_EQ(methods, (Lines{"OnPickpPan", "OnFoodReady", "OnServeFood", "OnServingDone"}));
  AnimationLibrary::Reset();
}

TEST(AnimationFilesTest, ABadFileGivesOneLineAndAStandIn) {
  struct Case {
    const char* file;  // under the content folder; null: not written
    const char* text;
    const char* message;  // after "ANIM: <folder>/<file>: "
  };
  const Case cases[] = {
      {nullptr, nullptr, "no such file"},
      {"clips/Broken.json", R"({"length": 1,)", "malformed JSON: "},
      {"clips/Broken.json", R"({"loop": true})", "needs a \"length\" in seconds, 0 or more"},
      {"clips/Broken.json", R"({"length": 1, "lenght": 2})", "unknown key \"lenght\""},
      {"clips/Broken.json", R"({"length": 1, "tracks": {"Icon": {"scale": [[0, 1], [0, 2]]}}})",
       "tracks[\"Icon\"].scale[1]: its time is not after the key before it"},
      {"clips/Broken.json", R"({"length": 1, "tracks": {"": {"active": [[0, false]]}}})",
       "tracks[\"\"]: \"active\" cannot hide the object that plays the clip; use an event"},
      {"clips/Broken.json", R"({"length": 1, "events": [{"time": 2, "method": "Go"}]})",
       "events[0]: its time is outside the clip (0 to its length)"},
      {"controllers/Broken.json", R"({"states": []})", "states: expected a list"},
      {"controllers/Broken.json",
       R"({"states": [{"name": "A", "clip": "A"}], "transitions": [{"from": "A", "to": "B", "atEnd": true}]})",
       "transitions[0].to: no state \"B\""},
      {"controllers/Broken.json",
       R"({"parameters": [{"name": "Go", "type": "bool"}], "states": [{"name": "A", "clip": "A"}],
           "transitions": [{"from": "A", "to": "A", "when": ["Go > 1"]}]})",
       "transitions[0].when[0]: parameters of type bool cannot be compared that way"},
      {"controllers/Broken.json",
       R"({"states": [{"name": "A", "clip": "A"}], "transitions": [{"from": "*", "to": "A"}]})",
       "transitions[0]: needs conditions (\"when\") or \"atEnd\": true, or it would fire every "
       "frame"},
      {"controllers/Broken.json", R"({"base": "Chef", "overrides": {"Swim": "A"}})",
       "overrides: \"Chef\" plays no clip \"Swim\""},
  };
  for (const Case& c : cases) {
    TempAssets assets;
    AnimationLibrary::Reset();
    // These two files are sound, so a controller case that refers to clip "A" or base "Chef" can
    // only fail for the reason it is there to show.
    assets.Write("clips/A.json", R"({"length": 1})");
    assets.Write("controllers/Chef.json", R"({"states": [{"name": "A", "clip": "A"}]})");
    // The case with a null file writes nothing and asks for a clip that does not exist; its text
    // is not used.
    std::string file = c.file ? c.file : "clips/Broken.json";
    if (c.file) assets.Write(file, c.text);
    bool isClip = file.starts_with("clips/");
    for (int ask = 0; ask < 2; ++ask) {
      if (isClip)
        EXPECT_EQ(AnimationLibrary::Clip("Broken")->length, 0) << file;
      else
        EXPECT_TRUE(AnimationLibrary::Controller("Broken").controller->states.empty()) << file;
    }
    Lines log = assets.TakeLog();
    // An ASSERT, because log[0] is read next and an empty log has no such element.
    ASSERT_EQ(log.size(), 1u) << c.message;
    // Compared by its start, since the malformed JSON message goes on with details after the
    // colon.
    EXPECT_TRUE(log[0].starts_with("ANIM: " + (assets.path() / file).string() + ": " + c.message))
        << log[0];
    AnimationLibrary::Reset();
  }
}

// The override is keyed by "Wave", the last part of the base clip's path "chef/Wave", while its
// value "special/Wave" is a full library path. The two clips hold y at 1 and at 9, so the height
// tells which one is playing.
TEST(AnimationFilesTest, AnOverrideFilePlaysTheBaseGraphWithItsOwnClips) {
  TempAssets assets;
  AnimationLibrary::Reset();
  assets.Write("clips/chef/Wave.json",
               R"({"length": 1, "tracks": {"": {"position": {"y": [[0, 1]]}}}})");
  assets.Write("clips/special/Wave.json",
               R"({"length": 1, "tracks": {"": {"position": {"y": [[0, 9]]}}}})");
  assets.Write("controllers/chef.json", R"({"states": [{"name": "Hello", "clip": "chef/Wave"}]})");
  assets.Write("controllers/special.json",
               R"({"base": "chef", "overrides": {"Wave": "special/Wave"}})");

  World world;
  GameObject& cook = world.CreateObject("Cook");
  Animator* animator;
  {
    // The controller is named before the batch closes, and the animator starts when it does: the
    // two checks after the block run without a frame.
    World::ConstructionBatch batch(world);
    animator = &cook.AddComponent<Animator>();
    animator->controller = "special";
  }
  EXPECT_EQ(animator->CurrentStateName(), "Hello");
  EXPECT_FLOAT_EQ(cook.transform().LocalPosition().y, 9);

  // A null replacement takes the swap away, so the next step plays the base clip and y goes from 9
  // to 1.
  animator->overrideController()->Set("Wave", nullptr);
  world.Frame(0.1f);
  EXPECT_FLOAT_EQ(cook.transform().LocalPosition().y, 1);
  EXPECT_NE(AnimationLibrary::Controller("special").overrides->Get("Wave"), nullptr)
      << "the animator changed a copy of its own";
  EXPECT_EQ(assets.TakeLog(), Lines{});
  AnimationLibrary::Reset();
}

}  // namespace
