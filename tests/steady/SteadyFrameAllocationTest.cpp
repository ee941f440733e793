// A steady frame must not touch the heap: counts every operator new during frames of a busy
// world once it has warmed up. A program of its own, since it replaces the global allocator.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavmeshExtensions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/catching/AutoFishCollector.h"
#include "game/core/StoreKeys.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/CustomerStateManager.h"
#include "game/customers/MoneyStacker.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/RailManager.h"
#include "game/progression/StationUnlocker.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/player/PlayerWorld.h"
#include "tests/support/CountingAllocator.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/SummingDevice.h"

using testing_support::g_allocations;
using testing_support::g_counting;
using testing_support::SummingDevice;

using namespace engine;

namespace {

// The level's frames measured log to nowhere: the test game keeps its log's lines on the heap,
// where a run's log file takes them without allocating (the sound pools trace every frame).
void Unkept(std::string_view) {}

struct Busy : Component {
  void Update() override {
    transform().SetLocalPosition(transform().LocalPosition() + vec3(0, 0, Time::deltaTime()));
    changed.Raise(++updates);
  }
  void OnChanged(int) { ++heard; }
  Routine Frames() {
    for (;;) co_await NextFrame{};
  }
  Routine Timer() {
    for (;;) co_await Seconds(0.1f);
  }
  Routine Watch() {
    for (;;) {
      co_await Until([this] { return updates % 3 == 0; });
      co_await EndOfFrame{};
    }
  }
  Event<int> changed;
  int updates = 0, heard = 0;
};

TEST(SteadyFrameAllocationTest, BusyFramesAllocateNothingOnceWarm) {
  World world;
  for (int i = 0; i < 100; ++i) {
    auto& b = world.CreateObject("busy").AddComponent<Busy>();
    b.changed.Add(&b, &Busy::OnChanged);
    b.StartRoutine(b.Frames());
    b.StartRoutine(b.Timer());
    b.StartRoutine(b.Watch());
  }
  for (int i = 0; i < 30; ++i) world.Frame(1.f / 60.f);
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 100; ++i) world.Frame(1.f / 60.f);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  EXPECT_GT(world.FindObjectOfType<Busy>()->heard, 100);
}

// Swings to and fro through the trigger row, walks its controller and casts a ground ray:
// every frame repeats after one swing.
struct Swinger : Component {
  void Update() override {
    float t = static_cast<float>(Time::frameCount()) * 2 * 3.14159265f / kSwingFrames;
    vec3 home = transform().Position();
    transform().SetPosition({origin.x + 3 * std::sin(t + phase), home.y, origin.z});
    if (auto* walker = GetComponent<CharacterController>())
      walker->Move({std::cos(t) * 0.05f, -0.01f, 0});
    RaycastHit hit;
    if (world().Get<Physics>()->Raycast(home + vec3(0, 0.2f, 0), {0, -1, 0}, 10, kAllLayers, hit))
      ++grounded;
  }
  void OnTriggerStay(Collider&) override { ++contacts; }
  static constexpr int kSwingFrames = 120;
  vec3 origin{0};
  float phase = 0;
  int grounded = 0, contacts = 0;
};

// Walks its agent between two spots on either side of the wall.
struct Pacer : Component {
  void Update() override {
    auto* agent = GetComponent<NavMeshAgent>();
    if (!NavmeshExtensions::IsReached(*agent)) return;
    ++trips;
    agent->SetDestination(trips % 2 ? vec3(-3, 0, 1) : vec3(3, 0, 1));
  }
  int trips = 0;
};

TEST(SteadyFrameAllocationTest, PhysicsStepsAndWalkingAgentsAllocateNothingOnceWarm) {
  World world;
  AddEngineSystems(world);
  world.CreateObject("ground").AddComponent<BoxCollider>().size = {40, 1, 40};
  world.FindObjectOfType<BoxCollider>()->transform().SetPosition({0, -0.5f, 0});
  auto& wall = world.CreateObject("wall").AddComponent<BoxCollider>();
  wall.size = {1, 2, 10};
  wall.transform().SetPosition({0, 1, 0});
  world.CreateObject("floor").AddComponent<NavMeshSurface>().size = {40, 40};
  for (int i = 0; i < 20; ++i) {
    auto& zone = world.CreateObject("zone").AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.transform().SetPosition({-10.f + i, 1, 12});
    GameObject& ball = world.CreateObject("ball");
    ball.AddComponent<SphereCollider>().isTrigger = i % 2 == 0;
    ball.AddComponent<KinematicBody>();
    auto& swinger = ball.AddComponent<Swinger>();
    swinger.origin = {-10.f + i, 1, 12};
    swinger.phase = 0.3f * i;
  }
  GameObject& player = world.CreateObject("player");
  player.transform().SetPosition({5, 0, -12});
  player.AddComponent<CharacterController>().center = {0, 1, 0};
  player.AddComponent<Swinger>().origin = {5, 0, -12};
  for (int i = 0; i < 3; ++i) {
    GameObject& customer = world.CreateObject("customer");
    customer.transform().SetPosition({-3.f, 0, i - 1.f});
    customer.AddComponent<NavMeshAgent>();
    customer.AddComponent<Pacer>();
  }
  for (int i = 0; i < 3 * Swinger::kSwingFrames; ++i) world.Frame(1.f / 60.f);
  int tripsBefore = world.FindObjectOfType<Pacer>()->trips;
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 2 * Swinger::kSwingFrames; ++i) world.Frame(1.f / 60.f);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  int contacts = 0;
  for (Swinger* s : world.FindObjectsOfType<Swinger>()) contacts += s->contacts;
  EXPECT_GT(contacts, 100);
  EXPECT_GT(player.GetComponent<Swinger>()->grounded, 100);
  EXPECT_GT(world.FindObjectOfType<Pacer>()->trips, tripsBefore) << "agents planned again";
}

// Drives a cook's animator, a pulsing badge, a screen of widgets and a speaker the way a busy
// restaurant frame does: parameters and clips change, the canvas is laid out and hit, sounds
// start and end.
struct Stage : Component {
  void Update() override {
    uint64_t frame = Time::frameCount();
    auto* animator = GetComponent<Animator>();
    animator->SetFloat("WorkSpeed", 1 + 0.5f * std::sin(static_cast<float>(frame) * 0.1f));
    if (frame % 20 == 0) animator->SetTrigger("Serve");
    if (frame % 30 == 0) GetComponent<AnimationPlayer>()->Play("Pulse");
    canvas->Layout();
    if (IsPointerOverWidget({360, 640})) ++hits;
    if (frame % 10 == 0) GetComponent<AudioSource>()->PlayOneShot(beep);
  }
  void OnBeat() { ++beats; }

  Canvas* canvas = nullptr;
  std::shared_ptr<const AudioClip> beep;
  int beats = 0, hits = 0;
};

TEST(SteadyFrameAllocationTest, AnimationInterfaceAndSoundAllocateNothingOnceWarm) {
  World world;
  auto device = std::make_unique<SummingDevice>();
  SummingDevice& heard = *device;
  AddEngineSystems(world, {.audioDevice = std::move(device)});
  world.CreateObject("ears").AddComponent<AudioListener>();
  TypeRegistry::RegisterComponent<Stage>("SteadyStage").Method("OnBeat", &Stage::OnBeat);
  using Json = nlohmann::ordered_json;
  auto clip = [](const char* text, const char* name) {
    return std::make_shared<const AnimationClip>(ReadClip(Json::parse(text), name));
  };
  auto stir = clip(R"({"length": 0.5, "loop": true, "tracks": {"Arm": {
      "rotation": {"z": [[0, 0], [0.25, 20], [0.5, 0]]}, "scale": "easeInOut"}},
      "events": [{"time": 0.25, "method": "OnBeat"}]})",
                   "Stir");
  auto serve = clip(R"({"length": 0.3, "tracks": {"Arm": {"position": {"y": "overshoot"}}},
      "events": [{"time": "end", "method": "OnBeat"}]})",
                    "Serve");
  auto graph = std::make_shared<const AnimatorController>(
      ReadController(Json::parse(R"({
      "parameters": [{"name": "Serve", "type": "trigger"},
                     {"name": "WorkSpeed", "type": "float", "default": 1}],
      "states": [{"name": "Stir", "clip": "Stir", "speedParameter": "WorkSpeed"},
                 {"name": "Serve", "clip": "Serve"}],
      "transitions": [{"from": "Stir", "to": "Serve", "when": ["Serve"]},
                      {"from": "Serve", "to": "Stir", "atEnd": true}]})"),
                     "cook", [&](std::string_view path) { return path == "Stir" ? stir : serve; }));

  GameObject& hud = world.CreateObject("hud");
  Canvas& canvas = hud.AddComponent<Canvas>();
  for (int i = 0; i < 50; ++i) {
    GameObject& widget = world.CreateObject("widget", &hud.transform());
    auto& rect = widget.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {(i % 10) / 10.f, (i / 10) / 5.f};
    widget.AddComponent<UIImage>().fillAmount = i / 50.f;
  }
  GameObject& cook = world.CreateObject("cook", &hud.transform());
  world.CreateObject("Arm", &cook.transform()).AddComponent<UIImage>();
  auto& stage = cook.AddComponent<Stage>();
  stage.canvas = &canvas;
  stage.beep = AudioClip::Tone("beep", 660, 0.2f);
  cook.AddComponent<Animator>().SetController(graph);
  cook.AddComponent<AnimationPlayer>().AddClip(clip(
      R"({"length": 0.4, "tracks": {"Arm": {"alpha": [[0, 1], [0.2, 0.3], [0.4, 1]]}}})", "Pulse"));
  auto& speaker = cook.AddComponent<AudioSource>();
  speaker.clip = AudioClip::Chirp("hum", 200, 300, 0.5f);
  speaker.loop = true;
  speaker.Play();

  for (int i = 0; i < 120; ++i) world.Frame(1.f / 60.f);
  int beatsBefore = stage.beats;
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 240; ++i) world.Frame(1.f / 60.f);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  EXPECT_GT(stage.beats, beatsBefore + 10) << "the animator went on raising its events";
  EXPECT_GT(stage.hits, 200);
  EXPECT_NE(heard.sum, 0);
}

// The real level once it has settled: the player walking across the island into the sea and
// swimming, fish swimming in their ponds, the interface and the camera rig following.
TEST(SteadyFrameAllocationTest, TheLevelWalkingAndSwimmingAmongFishAllocatesNothingOnceWarm) {
  player_test::PlayerWorld game("Level1");
  ASSERT_TRUE(game.loaded);
  game.Frames(2);
  game.Script("1 down 360 640\n2 up 360 640");  // the start panel
  // Long enough for the ponds to fill up (a spawn is a new object, and allocates) and for their
  // fish to have swum over every physics cell of their pond (a first visit sets one up).
  game.Frames(3600);
  // North from the start, between the ponds (out of the catch range of their fish), through the
  // beach gate into the sea, and back; the first time over new ground is a one-off like the
  // fish's, so the walk is measured the second time.
  const char* northAndBack =
      "1 down 360 640\n2 move 360 840\n362 up\n365 down 360 640\n366 move 360 440\n726 up";
  game.Script(northAndBack);
  game.Frames(362);
  EXPECT_TRUE(game.Swimming()) << "the walk reached the sea";
  game.Frames(368);
  game.Script(northAndBack);  // read before counting: parsing the script allocates
  const LogSink::Scoped unkept{Unkept};
  g_allocations = 0;
  g_counting = true;
  game.Frames(362);
  const bool swam = game.Swimming();
  game.Frames(368);
  g_counting = false;
  EXPECT_TRUE(swam);
  EXPECT_EQ(g_allocations, 0u);
}

// A world saving to a real file every frame, many values of each kind: the frame thread copies
// its changes for the writer into room it already has.
TEST(SteadyFrameAllocationTest, SavingEveryFrameAllocatesNothingOnceWarm) {
  engine::test::TempFolder folder;
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.path()).store;
  ASSERT_TRUE(store);
  World world;
  world.Lend(*store);
  std::vector<std::string> keys;
  for (int i = 0; i < 60; ++i) keys.push_back("kitchen.station." + std::to_string(i) + ".pile");
  std::string text = "{\"Sardine\":00000,\"Tuna\":00000,\"Mackerel\":00000}";
  const auto frame = [&](int n) {
    for (int i = 0; i < 20; ++i) store->SetInt(keys[i], n + i);
    for (int i = 20; i < 40; ++i) store->SetFloat(keys[i], n * 0.25f + i);
    for (int i = 40; i < 60; ++i) {
      text[12] = static_cast<char>('0' + (n + i) % 10);  // the same length, another value
      store->SetString(keys[i], text);
    }
    world.Frame(1.f / 60.f);
  };
  for (int n = 0; n < 30; ++n) frame(n);
  ASSERT_TRUE(store->Flush());
  g_allocations = 0;
  g_counting = true;
  for (int n = 30; n < 130; ++n) frame(n);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(store->GetInt(keys[3]), 129 + 3);
}

// The kitchen at work in the real level: a pile of fish waiting, the chef chopping the next,
// dishes riding the rail on moving plates, the pile's arrow bobbing. (Making a dish or taking a
// fish is a new object, and allocates; the frames measured lie within one long cook.)
TEST(SteadyFrameAllocationTest, TheKitchenAtWorkAllocatesNothingOnceWarm) {
  auto saved = PrefsStore::InMemory();
  saved->SetString("PlayerBackpack", R"({"Sardine":4})");
  testing_support::FinishTutorial(*saved);  // it would stage customers at the rail
  player_test::PlayerWorld game("Level1", saved.get());
  ASSERT_TRUE(game.loaded);
  auto& chef = game.Get<Chef>("Restaurant/Kitchen/Station1/Unlocked/Chef");
  auto& rail = game.Get<RailManager>("Restaurant/Rail");
  for (CustomerSpawner* spawner : game.world.FindObjectsOfType<CustomerSpawner>())
    spawner->Pause();  // the plates stay for the chef; customers at work have their own test
  game.Frames(2);
  game.Script("1 down 360 640\n2 up 360 640");  // the start panel
  game.Frames(10);
  game.HoldDrag(0, -1);
  game.Frames(2);
  ASSERT_TRUE(game.WalkTo(0, -8) && game.WalkTo(-7.5f, -8) && game.WalkTo(-7.5f, -10.2f));
  game.Lift();
  ASSERT_TRUE(game.PlayUntil([&] { return rail.filledPlates().size() == 2; }, 60 * 30));
  chef.cookDuration = 30;  // the next cook outlasts the frames measured
  game.Frames(240);        // the dish has landed and shone, the next fish lies on the table
  ASSERT_TRUE(chef.isCooking);
  const vec3 plateWas = rail.filledPlates().front()->transform().Position();
  const LogSink::Scoped unkept{Unkept};
  g_allocations = 0;
  g_counting = true;
  game.Frames(240);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  EXPECT_TRUE(chef.chefAnim->IsInState("Cook"));
  EXPECT_GT(glm::distance(rail.filledPlates().front()->transform().Position(), plateWas), 1.f);
}

// Customers at work in the level: four seated at the rail waiting for their dishes (their
// bubbles hovering), three who have just paid at the till walking out, their bills landing on
// the pile, and the player standing in the cashier's zone.
TEST(SteadyFrameAllocationTest, CustomersAtWorkAllocateNothingOnceWarm) {
  auto saved = PrefsStore::InMemory();
  saved->SetString(StoreKeys::CustomerSpawner,
                   R"({"customerData":[{"BillAmount":10},{"BillAmount":10},{"BillAmount":10}]})");
  saved->SetInt(StoreKeys::MoneyStacker, 40);
  testing_support::FinishTutorial(*saved);  // it would hold the customers back
  player_test::PlayerWorld game("Level1", saved.get());
  ASSERT_TRUE(game.loaded);
  auto& paying = game.Get<CustomerSpawner>("Restaurant/Customers/PayingCustomers");
  game.Frames(2);
  game.Script("1 down 360 640\n2 up 360 640");  // the start panel
  ASSERT_TRUE(game.PlayUntil([&] { return paying.spawnedCustomer.size() == 4; }, 60 * 30));
  for (CustomerSpawner* spawner : game.world.FindObjectsOfType<CustomerSpawner>()) spawner->Pause();
  game.Frames(60 * 12);  // everyone seated
  game.HoldDrag(0, -1);
  game.Frames(2);
  ASSERT_TRUE(game.WalkTo(0, -8) && game.WalkTo(11.8f, -10.8f) && game.WalkTo(12.1f, -12.5f) &&
              game.WalkTo(12.1f, -22));
  game.Lift();
  ASSERT_TRUE(
      game.PlayUntil([&] { return CashierWaitingQueue::Instance->WaitingCount() == 0; }, 60));
  game.Frames(30);  // each has dropped its two bills
  std::vector<Ref<CustomerStateManager>> customers;
  for (CustomerStateManager* c : game.world.FindObjectsOfType<CustomerStateManager>())
    customers.emplace_back(c);
  ASSERT_EQ(customers.size(), 7u);
  const LogSink::Scoped unkept{Unkept};
  g_allocations = 0;
  g_counting = true;
  game.Frames(60);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  int walking = 0, waiting = 0;
  for (const Ref<CustomerStateManager>& c : customers) {
    ASSERT_TRUE(c) << "nobody has reached the exit yet";
    walking += c->anim->GetBool("IsWalking");
    waiting += c->anim->GetBool("IsSetting");
  }
  EXPECT_EQ(walking, 3);
  EXPECT_EQ(waiting, 4);
  EXPECT_EQ(MoneyStacker::StackCount(), 46);
}

}  // namespace

// A pay pad taking money in the level: the player stands on the second station's pad with the
// finger lifted, a payment every third physics step, coins on their arcs, the price, the bar,
// the money counter and the stored price changing. (The first coins are new objects; landed
// ones fly again, so the frames measured come after the first flights.)
TEST(SteadyFrameAllocationTest, APadTakingMoneyAllocatesNothingOnceWarm) {
  auto saved = PrefsStore::InMemory();
  saved->SetInt("MoneyRecource", 1000000);
  player_test::PlayerWorld game("Level1", saved.get());
  ASSERT_TRUE(game.loaded);
  auto& pad = game.Get<ChefStationUnlocker>("Restaurant/Kitchen/Station2/Locked/Pad");
  pad.maxUnlockPrise = 1000000;  // nothing stored yet: the price left is the full price
  for (CustomerSpawner* spawner : game.world.FindObjectsOfType<CustomerSpawner>())
    spawner->Pause();  // customers at work have their own test
  game.Frames(2);
  game.Script("1 down 360 640\n2 up 360 640");  // the start panel
  game.Frames(10);
  game.HoldDrag(0, -1);
  game.Frames(2);
  ASSERT_TRUE(game.WalkTo(0, -8) && game.WalkTo(-4.5f, -8.5f) && game.WalkTo(-4.5f, -10.2f));
  game.Lift();
  game.Frames(120);
  ASSERT_GT(pad.DropedItem, 0);
  const int priceWas = pad.unlockPrise();
  const LogSink::Scoped unkept{Unkept};
  g_allocations = 0;
  g_counting = true;
  game.Frames(240);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  EXPECT_LT(pad.unlockPrise(), priceWas) << "paying all along";
  EXPECT_GT(pad.DropedItem, 0);
}

// Both collectors at work: each fish swimming in its catch area, its bar filling, a fish just
// laid in its crate.
TEST(SteadyFrameAllocationTest, CollectorsAtWorkAllocateNothingOnceWarm) {
  auto saved = PrefsStore::InMemory();
  saved->SetInt("Level Resource", 5);
  saved->SetInt("PondCollectorShopPrefsKey", 1);
  saved->SetInt("SeaCollectorShopPrefsKey", 1);
  player_test::PlayerWorld game("Level1", saved.get());
  ASSERT_TRUE(game.loaded);
  for (CustomerSpawner* spawner : game.world.FindObjectsOfType<CustomerSpawner>())
    spawner->Pause();  // customers at work have their own test
  auto& sea = game.Get<AutoFishCollector>("Collectors/SeaCollector/Unlocked");
  ASSERT_TRUE(game.PlayUntil([&] { return sea.stackPivot->ItemCount() == 1; }, 60 * 10));
  game.Frames(60);  // the fish has landed and shone; the next catch has 5 s to go
  // The catch traces a line a frame, which the program's log file takes as it stands; the
  // test's own capture, which keeps every line, would grow.
  engine::LogSink::Scoped unkept([](std::string_view) {});
  g_allocations = 0;
  g_counting = true;
  game.Frames(180);
  g_counting = false;
  EXPECT_EQ(g_allocations, 0u);
  EXPECT_EQ(sea.stackPivot->ItemCount(), 1);
  EXPECT_GT(sea.catchProgressBar->fillAmount, 0.5f) << "catching all along";
}
