#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/data/Assets.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace anim_test;

namespace {

class AnimationPlayerTest : public AnimTest {
 protected:
  // The base constructor has by now registered the EventNotes methods, which the end event of
  // PopDown is matched against. The Swatch gives Badge a colour for PopUp's alpha track to write.
  AnimationPlayerTest() {
    entry.AddComponent<EventNotes>();
    badge.AddComponent<Swatch>();
  }
  AnimationPlayer& MakePlayer() {
    AnimationPlayer& player = entry.AddComponent<AnimationPlayer>();
    player.AddClip(Clip(R"({"length": 0.2, "tracks": {
        "": {"scale": [[0, 0], [0.2, 1]]},
        "Badge": {"alpha": [[0, 0], [0.2, 1]], "active": [[0, false], [0.1, true]]}}})",
                        "PopUp"));
    player.AddClip(Clip(R"({"length": 0.2, "tracks": {"": {"scale": [[0, 1], [0.2, 0]]}},
        "events": [{"time": "end", "method": "OnPopdownAnimationEnd"}]})",
                        "PopDown"));
    return player;
  }
  float Scale() const { return entry.transform().LocalScale().x; }

  // world belongs to the base class and so exists when these references are bound; entry must stay
  // ahead of badge, which is created as its child.
  GameObject& entry = world.CreateObject("Entry");
  GameObject& badge = world.CreateObject("Badge", &entry.transform());
};

TEST_F(AnimationPlayerTest, AClipPlaysByNameUntilItsEnd) {
  AnimationPlayer& player = MakePlayer();
  EXPECT_FALSE(player.isPlaying());
  ASSERT_TRUE(player.Play("PopUp"));
  EXPECT_FLOAT_EQ(Scale(), 0) << "posed at its start at once";
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_TRUE(player.IsPlaying("PopUp"));
  EXPECT_FALSE(player.IsPlaying("PopDown"));

  // One frame is 0.1 s of 0.2 s: scale and alpha are both halfway, and the time has just reached
  // the key that makes Badge active.
  Frames(1);
  EXPECT_NEAR(Scale(), 0.5f, 1e-5f);
  EXPECT_TRUE(badge.activeSelf()) << "shown from the key's time on";
  EXPECT_NEAR(badge.GetComponent<Swatch>()->color.a, 0.5f, 1e-5f);
  EXPECT_TRUE(player.isPlaying());

  Frames(1);
  EXPECT_FLOAT_EQ(Scale(), 1) << "the last step lands on the end";
  EXPECT_FALSE(player.isPlaying()) << "and ends the clip";
}

TEST_F(AnimationPlayerTest, TheEndEventRunsOnceAfterTheLastPose) {
  AnimationPlayer& player = MakePlayer();
  player.Play("PopDown");
  Frames(1);
  EXPECT_EQ(EventNotes::Take(), Lines{});
  Frames(1);
  // The 0.2 s end is reached in the second frame, which is what "@2" records.
  EXPECT_EQ(EventNotes::Take(), Lines{"OnPopdownAnimationEnd@2"});
  EXPECT_FALSE(entry.activeSelf()) << "its handler hid the entry";
  // Scale 0 is PopDown's last key, so the closing pose was written although the handler
  // deactivated the entry in that same step.
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_FALSE(player.isPlaying());

  // With no default clip, activating the entry again has nothing to start.
  entry.SetActive(true);
  Frames(3);
  EXPECT_EQ(EventNotes::Take(), Lines{}) << "a clip that ended stays ended";
}

TEST_F(AnimationPlayerTest, PlayingAnotherClipCutsTheFirst) {
  AnimationPlayer& player = MakePlayer();
  player.Play("PopDown");
  Frames(1);
  player.Play("PopUp");
  // PopDown had 0.1 s left when it was cut. Three frames go well past that, so an end event still
  // pending would have shown up and hidden the entry.
  Frames(3);
  EXPECT_EQ(EventNotes::Take(), Lines{}) << "the cut clip raises no end event";
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_TRUE(entry.activeSelf());
}

TEST_F(AnimationPlayerTest, BadRequestsAreReportedAndPlayNothing) {
  AnimationPlayer& player = MakePlayer();
  EXPECT_FALSE(player.Play("Bounce"));
  EXPECT_FALSE(player.Play());
  entry.SetActive(false);
  // PopUp exists, so this call fails only because the entry is inactive.
  EXPECT_FALSE(player.Play("PopUp"));
  EXPECT_EQ(TakeLog(), (Lines{"ANIM: animation player on \"Entry\" has no clip \"Bounce\"",
                              "ANIM: animation player on \"Entry\" has no default clip",
                              "ANIM: animation player on \"Entry\" is inactive, so clip \"PopUp\" "
                              "does not play"}));
}

// A pitch past 90 degrees reads back out of the quaternion as another yaw and roll; a clip that
// animates the pitch alone must still pose the pitch it says, and an axis it leaves alone keeps
// whatever code set there, even between two of its frames.
TEST_F(AnimationPlayerTest, ARotationIsPosedFromTheClipsOwnAnglesPastAQuarterTurn) {
  AnimationPlayer& player = entry.AddComponent<AnimationPlayer>();
  player.AddClip(Clip(R"({"length": 1, "tracks": {"": {"rotation": {"x": [[0, 0], [1, 180]]}}}})",
                      "Flip"));
  player.Play("Flip");
  auto pitchForward = [](float degrees) { return Euler(degrees, 0, 0) * kForward; };
  for (int frame = 1; frame <= 10; ++frame) {
    Frames(1);
    const vec3 forward = entry.transform().Forward();
    EXPECT_LT(glm::distance(forward, pitchForward(18.f * frame)), 1e-4f) << "frame " << frame;
  }
  player.Play("Flip");
  Frames(2);
  entry.transform().SetLocalRotation(Euler(0, 90, 0) * entry.transform().LocalRotation());
  Frames(3);  // at 0.5 s: pitched 90, and the yaw set by code kept
  EXPECT_LT(glm::distance(entry.transform().Forward(), Euler(90, 90, 0) * kForward), 1e-4f);
  EXPECT_LT(glm::distance(entry.transform().Up(), Euler(90, 90, 0) * kUp), 1e-4f);
}

// Players of one clip in step take the turn the first of them worked out; each still keeps
// the angles of its own that the clip leaves alone, and one out of step its own time's turn.
TEST_F(AnimationPlayerTest, PlayersOfAClipInStepEachKeepTheirOwnAngles) {
  auto wag = Clip(R"({"length": 1, "loop": true, "tracks": {"": {"rotation": {"y": [[0, 0], [1, 90]]}}}})",
                  "Wag");
  struct Fish {
    GameObject* object;
    float pitch;
    int late;  // frames after the others that it starts
  };
  std::vector<Fish> school;
  for (auto [pitch, late] : {std::pair{0.f, 0}, {30.f, 0}, {0.f, 0}, {30.f, 2}}) {
    GameObject& fish = world.CreateObject("Fish");
    fish.transform().SetLocalEulerAngles({pitch, 0, 0});
    fish.AddComponent<AnimationPlayer>().AddClip(wag);
    school.push_back({&fish, pitch, late});
  }
  for (int frame = 0; frame <= 5; ++frame) {
    for (const Fish& fish : school)
      if (fish.late == frame) fish.object->GetComponent<AnimationPlayer>()->Play("Wag");
    Frames(1);
  }
  for (const Fish& fish : school) {
    const float yaw = 9.f * (6 - fish.late);  // 90 degrees a second, 10 frames a second
    EXPECT_LT(glm::distance(fish.object->transform().Forward(),
                            Euler(fish.pitch, yaw, 0) * kForward), 1e-4f)
        << "pitch " << fish.pitch << ", " << fish.late << " frames late";
  }
}

// The shipped loading mark: a default clip that loops, from the content files.
TEST_F(AnimationPlayerTest, TheDefaultClipPlaysWheneverThePlayerIsEnabled) {
  // The asset folder is a global setting, so the old one is kept here and put back at the end for
  // the tests that follow.
  const auto previousFolder = Assets::Folder();
  Assets::SetFolder(SHORELINE_ASSET_DIR);
  AnimationLibrary::Reset();
  GameObject& mark = world.CreateObject("Mark");
  AnimationPlayer* player;
  {
    World::ConstructionBatch batch(world);
    player = &mark.AddComponent<AnimationPlayer>();
    // Named by its library path here, but the player knows it by the last part, "Spin".
    player->clip = "loading/Spin";
  }
  EXPECT_TRUE(player->IsPlaying("Spin"));
  Frames(15);  // 1.5 s of a 1 s lap turning a whole circle
  EXPECT_NEAR(mark.transform().LocalEulerAngles().z, 180, 1e-2f);
  EXPECT_TRUE(player->isPlaying());

  player->Stop();
  // Two more frames of turning would add 72 degrees (0.2 of a lap) to the 180, so an unchanged
  // angle shows that the clip stopped.
  Frames(2);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(mark.transform().LocalEulerAngles().z, 180, 1e-2f) << "stopping holds the pose";

  // Stop does not outlast a deactivation: enabling the player plays the default clip again.
  mark.SetActive(false);
  mark.SetActive(true);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  EXPECT_EQ(TakeLog(), Lines{});
  AnimationLibrary::Reset();
  Assets::SetFolder(previousFolder);
}

}  // namespace
