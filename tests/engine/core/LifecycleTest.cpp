/*
 * Pins down when components get their hooks: on creation, activation, enabling, idling,
 * destruction and scene unloading. Recorders write a line for each hook into a journal shared by
 * the whole program, and Take() hands over the lines so far and empties it. A typical test sets up
 * objects, discards the setup's lines with Take(), makes one change or runs a frame, and compares
 * the exact sequence. Since the comparison covers the whole sequence, a hook that is extra, absent
 * or out of order fails it.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/support/FrameStep.h"
#include "tests/support/Recorder.h"

using namespace engine;
using testing_support::Recorder;
using testing_support::Take;
using Lines = std::vector<std::string>;

namespace {

using testing_support::kStep;

struct LifecycleTest : ::testing::Test {
  // The journal outlives each test's world, and a world that ends makes its components write
  // OnDisable and OnDestroy. Without this, those lines would turn up in the next test.
  LifecycleTest() { Take(); }
  World world;
};

TEST_F(LifecycleTest, ConstructionBatchRunsCreationStepsByPriorityThenStartsBeforeFirstUpdate) {
  {
    World::ConstructionBatch batch(world);
    world.CreateObject("a").AddComponent<Recorder>("a");
    // Created second but first in every list below: a lower priority runs earlier, for the
    // creation steps as well as for Start, Update and LateUpdate. Equal priorities keep the order
    // of creation, so a stays ahead of b.
    world.CreateObject("events").AddComponent<Recorder>("events", -3000);
    world.CreateObject("b").AddComponent<Recorder>("b");
    EXPECT_TRUE(Take().empty()) << "creation steps wait for the batch to close";
  }
  EXPECT_EQ(Take(), (Lines{"events.Awake", "events.OnEnable", "a.Awake", "a.OnEnable", "b.Awake",
                           "b.OnEnable"}));
  world.Frame(kStep);
  // Every Start comes before the first Update, so an Update can count on the others having
  // started.
  EXPECT_EQ(Take(), (Lines{"events.Start", "a.Start", "b.Start", "events.Update", "a.Update",
                           "b.Update", "events.LateUpdate", "a.LateUpdate", "b.LateUpdate"}));
}

// A component that makes another object during its Update.
struct Spawner : Component {
  void Update() override {
    if (!spawned) world().CreateObject("late").AddComponent<Recorder>("late");
    spawned = true;
  }
  bool spawned = false;
};

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameStartsOnTheNextFrame) {
  world.CreateObject("spawner").AddComponent<Spawner>();
  world.Frame(kStep);
  // Awake and OnEnable run inside AddComponent, in the middle of the frame. Start and both updates
  // wait, even though LateUpdate had yet to run in that frame.
  EXPECT_EQ(Take(), (Lines{"late.Awake", "late.OnEnable"}));
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}

// A recorder whose Update rests once it has run, until woken; and one that wakes it from its
// own Update when told to.
struct Napper : Recorder {
  using Recorder::Recorder;
  void Update() override {
    Recorder::Update();
    // Set after the recording, so the first Update is still logged and later ones are passed over
    // until Wake().
    SetUpdateIdle(true);
  }
  void Wake() { SetUpdateIdle(false); }
};
struct Waker : Recorder {
  using Recorder::Recorder;
  void Update() override {
    Recorder::Update();
    // Clears the flag while reading it, so one request wakes once. The napper pointer must be set
    // before wake is.
    if (std::exchange(wake, false)) napper->Wake();
  }
  Napper* napper = nullptr;
  bool wake = false;
};

TEST_F(LifecycleTest, AnIdleHookIsPassedOverAndRunsInItsOwnPlaceOnceWoken) {
  GameObject& first = world.CreateObject("first");
  first.AddComponent<Recorder>("f");
  auto& waker = world.CreateObject("w").AddComponent<Waker>("w");
  auto& napper = world.CreateObject("n").AddComponent<Napper>("n");
  world.CreateObject("b").AddComponent<Recorder>("b");
  waker.napper = &napper;
  // Holds the Starts and the napper's one Update, after which it rests. The frame after it shows
  // the resting state.
  world.Frame(kStep);
  Take();
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"f.Update", "w.Update", "b.Update", "f.LateUpdate", "w.LateUpdate",
                           "n.LateUpdate", "b.LateUpdate"}))
      << "resting, its Update is passed over; its LateUpdate runs on";

  waker.wake = true;
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"f.Update", "w.Update", "n.Update", "b.Update", "f.LateUpdate",
                           "w.LateUpdate", "n.LateUpdate", "b.LateUpdate"}))
      << "woken by one ahead of it, it runs in the same pass, in its own place";

  // Destruction waits for the frame's end, so the first object still runs in the next frame and
  // Take() discards that. The napper went back to rest after its last Update and must still be
  // resting once the entries have moved up.
  world.Destroy(first);  // the lists close up behind it: the rest keeps its state and order
  world.Frame(kStep);
  Take();
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"w.Update", "b.Update", "w.LateUpdate", "n.LateUpdate", "b.LateUpdate"}));
  // Woken between frames this time, not from another Update, with the same result: it runs between
  // w and b.
  napper.Wake();
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"w.Update", "n.Update", "b.Update", "w.LateUpdate", "n.LateUpdate",
                           "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledComponentForEnable) {
  GameObject& sleeper = world.CreateObject("sleeper");
  // Deactivated before the component is added, so that component gets no hook at all, not even
  // Awake. The other one is added to an active object and disabled afterwards, so it has already
  // had Awake and OnEnable, but no Start.
  sleeper.SetActive(false);
  sleeper.AddComponent<Recorder>("s");
  auto& off = world.CreateObject("off").AddComponent<Recorder>("off");
  off.SetEnabled(false);
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"off.Awake", "off.OnEnable", "off.OnDisable"}));

  sleeper.SetActive(true);
  off.SetEnabled(true);
  EXPECT_EQ(Take(), (Lines{"s.Awake", "s.OnEnable", "off.OnEnable"}));
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"s.Start", "off.Start", "s.Update", "off.Update", "s.LateUpdate",
                           "off.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentDisabledWhileItsObjectIsInactiveStaysSilentWhenItActivates) {
  struct Case {
    const char* name;
    // Makes the recorder "r" on an object that is inactive at the end, and gives the object
    // whose activation wakes it.
    GameObject& (*arrange)(World&);
    // The lines expected at three moments: when the object activates, when the component is then
    // enabled, and in the frame after that. Awake depends on the object alone and comes with
    // activation; OnEnable and Start need the component enabled too. In the second case Awake and
    // Start are already behind it, so neither comes again.
    Lines onActivation, onEnable, nextFrame;
  } cases[] = {
      {"never active",
       [](World& w) -> GameObject& {
         GameObject& o = w.CreateObject("o");
         o.SetActive(false);
         o.AddComponent<Recorder>("r");
         return o;
       },
       {"r.Awake"}, {"r.OnEnable"}, {"r.Start", "r.Update", "r.LateUpdate"}},
      {"deactivated after its start",
       [](World& w) -> GameObject& {
         GameObject& o = w.CreateObject("o");
         o.AddComponent<Recorder>("r");
         w.Frame(kStep);
         o.SetActive(false);
         return o;
       },
       {}, {"r.OnEnable"}, {"r.Update", "r.LateUpdate"}},
      {"under an inactive parent",
       [](World& w) -> GameObject& {
         GameObject& parent = w.CreateObject("parent");
         parent.SetActive(false);
         // The child is active in itself and held back only by its parent, so activating the
         // parent is what wakes it.
         w.CreateObject("child", &parent.transform()).AddComponent<Recorder>("r");
         return parent;
       },
       {"r.Awake"}, {"r.OnEnable"}, {"r.Start", "r.Update", "r.LateUpdate"}},
  };
  for (const Case& c : cases) {
    World w;
    GameObject& sleeper = c.arrange(w);
    // The argument true lets the search find a component on an inactive object.
    auto& recorder = *w.FindObjectOfType<Recorder>(true);
    recorder.SetEnabled(false);
    // Drops the lines of the setup, and with them those the previous case's world wrote as it
    // ended.
    Take();

    sleeper.SetActive(true);
    EXPECT_EQ(Take(), c.onActivation) << c.name;
    // Two frames, so that a Start or Update put off by one frame would show as well.
    w.Frame(kStep);
    w.Frame(kStep);
    EXPECT_TRUE(Take().empty()) << c.name << ": no hook until it is enabled";

    recorder.SetEnabled(true);
    EXPECT_EQ(Take(), c.onEnable) << c.name;
    w.Frame(kStep);
    EXPECT_EQ(Take(), c.nextFrame) << c.name;
  }
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndStopsItsUpdates) {
  GameObject& parent = world.CreateObject("parent");
  parent.AddComponent<Recorder>("p");
  GameObject& child = world.CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>("c");
  world.Frame(kStep);
  Take();

  parent.SetActive(false);
  // Deactivating the parent leaves the child's own flag alone; only its state in the hierarchy
  // changes.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable"}));
  world.Frame(kStep);
  EXPECT_TRUE(Take().empty());

  // The child is already inactive through its parent, so this changes its flag without a hook. It
  // decides what follows: activating the parent now enables p alone, and the child waits for its
  // own SetActive(true).
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"p.OnEnable"}));
  child.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c.OnEnable"}));
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}))
      << "Start ran once, never again";
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameDisablingAllBeforeDestroyingAny) {
  GameObject& parent = world.CreateObject("parent");
  auto& p = parent.AddComponent<Recorder>("p");
  GameObject& child = world.CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>("c");
  world.Frame(kStep);
  Take();

  Ref<GameObject> parentRef(&parent), childRef(&child);
  Ref<Recorder> recorderRef(&p);
  // Only asks for destruction. The frame below still runs both updates of parent and child, then
  // OnDisable for the whole subtree before the first OnDestroy, so no component is destroyed while
  // another is still enabled.
  world.Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the frame ends";
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                           "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  // A Ref turns false by itself once its target is gone, for objects and components alike,
  // including the child that was destroyed only through its parent.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(recorderRef.Get(), nullptr);
  EXPECT_TRUE(world.ActiveScene().roots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  GameObject& gull = world.CreateObject("gull");
  gull.AddComponent<Recorder>("g");
  world.Destroy(gull, 0.5f);
  Ref<GameObject> ref(&gull);
  int frames = 0;
  // The delay of 0.5 s is used up by five frames of 0.1 s. The limit of 100 turns a gull that
  // never goes away into a failed count instead of an endless loop.
  while (ref && frames < 100) {
    world.Frame(0.1f);
    ++frames;
  }
  EXPECT_EQ(frames, 5);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  GameObject& object = world.CreateObject("o");
  auto& doomed = object.AddComponent<Recorder>("doomed");
  object.AddComponent<Recorder>("kept");
  world.Frame(kStep);
  Take();
  world.Destroy(doomed);
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"doomed.Update", "kept.Update", "doomed.LateUpdate", "kept.LateUpdate",
                           "doomed.OnDisable", "doomed.OnDestroy"}));
  // The destroyed component has left the list and the kept one has moved up to index 0, where a
  // search by type now finds it.
  EXPECT_EQ(object.GetComponent<Recorder>(), object.components()[0].get());
  EXPECT_EQ(object.components().size(), 1u);
  world.Frame(kStep);
  EXPECT_EQ(Take(), (Lines{"kept.Update", "kept.LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationEventsReachLiveComponentsOfActiveObjects) {
  world.CreateObject("on").AddComponent<Recorder>("on");
  GameObject& off = world.CreateObject("off");
  off.SetActive(false);
  // Added to an inactive object, this component has never had its Awake, and application events
  // pass it by.
  off.AddComponent<Recorder>("off");
  Take();
  world.ApplicationPause(true);
  world.ApplicationPause(false);
  world.ApplicationQuit();
  EXPECT_EQ(Take(), (Lines{"on.Pause", "on.Resume", "on.Quit"}));
}

TEST_F(LifecycleTest, UnloadingASceneDestroysItsObjectsButNotPersistentOnes) {
  Scene& level = world.CreateScene("Level");
  // New objects go into the active scene, which is how both objects below come to belong to the
  // level.
  world.SetActiveScene(level);
  world.CreateObject("local").AddComponent<Recorder>("local");
  GameObject& kept = world.CreateObject("kept");
  kept.AddComponent<Recorder>("kept");
  // Moves the object over to the persistent scene, so unloading the level no longer reaches it.
  world.DontDestroyOnLoad(kept);
  Take();
  // Takes effect at once: the hooks below are logged without a frame in between, unlike those
  // after World::Destroy.
  world.UnloadScene(level);
  EXPECT_EQ(Take(), (Lines{"local.OnDisable", "local.OnDestroy"}));
  EXPECT_EQ(&kept.scene(), &world.PersistentScene());
}

}  // namespace
