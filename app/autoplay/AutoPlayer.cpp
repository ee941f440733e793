#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UIImage.h"
#include "game/catching/AutoFishCollector.h"
#include "game/catching/AutoFishCollectorUnlocker.h"
#include "game/catching/AutoFishCollectorUpgrades.h"
#include "game/catching/Fish.h"
#include "game/catching/FishSpawner.h"
#include "game/core/CurrentLevel.h"
#include "game/core/MoneyRecource.h"
#include "game/core/SimpleTrigger.h"
#include "game/core/Tags.h"
#include "game/customers/CashierManager.h"
#include "game/customers/CashierWaitingQueue.h"
#include "game/customers/MoneyStacker.h"
#include "game/customers/MoneyStackerManager.h"
#include "game/customers/Tip.h"
#include "game/effects/ArrowRenderer.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ScriptableInventory.h"
#include "game/inventory/StackPivot.h"
#include "game/kitchen/Chef.h"
#include "game/kitchen/SpeshialChef.h"
#include "game/player/FelamingoStation.h"
#include "game/player/Flamingo_Ridable.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerFlamingoState.h"
#include "game/player/PlayerMovementManager.h"
#include "game/progression/ChefStationManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/StationUnlocker.h"
#include "game/progression/UpgradePanelUIManager.h"
#include "game/progression/UpgradeStand.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/GameUIPanel.h"

using namespace engine;

namespace {

// How near the target counts as there, on the ground (a zone's middle, a fish to catch).
constexpr float kArrived = 0.4f;
constexpr float kNearFish = 1.0f;  // well inside the catch range of 1.8
constexpr float kCornerReached = 0.35f;
// Progress is measured once a second; less than this is no way made.
constexpr double kProgressInterval = 1.0;
constexpr float kLeastProgress = 0.25f;
constexpr double kSidestep = 0.6;
constexpr float kWellOnTheWay = 3;  // metres made after a recovery that end the stuck spell
constexpr double kShunFor = 20;
constexpr double kReplanInterval = 0.5;
constexpr double kAdviceInterval = 0.5;  // a judge that does not act looks this often  // a fish
                                         // moves: its way is planned again this often
// A goal that takes longer than this is given up.
constexpr double kMostSeconds = 60;
constexpr double kMostCatchSeconds = 120;
// Bills on the pile worth the walk while other things wait.
constexpr int kWorthCollecting = 10;
// At the till with no one paying, the player moves on and leaves the till be for a while (the
// tutorial may be holding the checkout back until more customers queue).
constexpr double kTillPatience = 5;
// Where the arrow leads and nothing happens for this long, the player steps out and back in.
constexpr double kArrowPatience = 3;
// A panel just tapped is left to answer (a closing clip) before it is tapped again.
constexpr double kTapAnswer = 1.0;
// A pay pad this near the arrow's end is where the arrow asks the player to pay.
constexpr float kPadNearArrow = 3;
// A collector's crate is emptied when it is full, or when it holds fish and the player passes
// within this many metres.
constexpr float kPassingBy = 8;
// Saving for a station, an upgrade is worth its price while that is at most this share of the
// station's, and all bought since the last station cost together at most the budget's share.
constexpr float kUpgradeShare = 0.25f;
constexpr float kUpgradeBudget = 1.0f;
const std::string kUpgradesSpent = "upgrades.spent";  // the ledger's count
// A collector's upgrade menu pops up as the player walks in; without it by then (the crate was
// full), the player steps out and back in.
constexpr double kMenuPatience = 1.5;
// The flamingo is boarded for fish at sea while the backpack has at least this share of its
// room, and left this near a dock's middle.
constexpr float kRideRoom = 0.5f;
constexpr float kAtDock = 1.0f;
constexpr float kIdlePull = 30;           // metres a fish for an idle station counts nearer, riding
constexpr double kDockTapInterval = 0.5;  // a lift that came too soon is tried again so often
// On a pad or the stand, the player waits this long for something to happen before it steps
// out and back in.
constexpr double kPadPatience = 1.5;
constexpr double kStandPatience = 1.0;  // beyond the stand's own time
constexpr int kMostFruitlessBuys = 3;
constexpr double kLedgerInterval = 30;
// Stepping out of a zone to come back in: this far, toward where the player came from, or else
// toward the open plaza.
constexpr float kStepOut = 2.5f;
constexpr vec3 kOpenFloor{0, 0, -3};

float Flat(vec3 a, vec3 b) { return glm::length(vec2(a.x - b.x, a.z - b.z)); }

vec3 ZoneOf(const SimpleTrigger* trigger) {
  return trigger ? trigger->transform().Position() : vec3(0);
}

// A station that cooks one kind of fish, a chef's or a special chef's, as the player sees it.
struct Cook {
  StackPivot* pile;
  const SimpleTrigger* zone;
  const std::string* kind;
  bool idle;  // nothing waiting and nothing cooking
  const Component* station;
};

// The stations open now.
std::vector<Cook> OpenCooks(const World& world) {
  std::vector<Cook> cooks;
  for (Chef* chef : world.FindObjectsOfType<Chef>())
    if (chef->stackPivot && !chef->FishName().empty())
      cooks.push_back({chef->stackPivot.Get(), chef->trigger.Get(), &chef->FishName(),
                       chef->FoodCount() == 0 && !chef->isCooking, chef});
  for (SpeshialChef* chef : world.FindObjectsOfType<SpeshialChef>())
    if (chef->stackPivot && chef->isUnlocked() && !chef->FishName().empty())
      cooks.push_back({chef->stackPivot.Get(), chef->trigger.Get(), &chef->FishName(),
                       !chef->stackPivot->HasAnyItem() && !chef->isCooking, chef});
  return cooks;
}

bool Cooked(const std::vector<Cook>& cooks, std::string_view kind) {
  return std::any_of(cooks.begin(), cooks.end(), [&](const Cook& c) { return *c.kind == kind; });
}

// The station a part of a working station belongs to: the object above its "Unlocked" look
// ("Station1", "PondCollector").
std::string StationName(const Component& part) {
  for (const Transform* t = &part.transform(); t; t = t->Parent())
    if (t->gameObject().name() == "Unlocked" && t->Parent())
      return t->Parent()->gameObject().name();
  return part.gameObject().name();
}

// The middle of the trigger box a collector takes the player in with.
vec3 ZoneOf(const AutoFishCollector& collector) {
  const BoxCollider* box = collector.gameObject().GetComponent<BoxCollider>();
  const vec3 middle = collector.transform().TransformPoint(box ? box->center : vec3(0));
  return {middle.x, collector.transform().Position().y, middle.z};
}

// Whether a collector's crate holds a fish of a kind one of `cooks` cooks.
bool CrateHoldsCooked(AutoFishCollector& collector, const std::vector<Cook>& cooks) {
  const StackPivot* crate = collector.stackPivot.Get();
  if (!crate) return false;
  for (const Ref<StackData>& item : crate->stackedItems()) {
    const Fish* fish = item ? item->GetComponent<Fish>() : nullptr;
    if (fish && Cooked(cooks, fish->fishName)) return true;
  }
  return false;
}

// True when `hit` is `object`'s or one of its children's.
bool IsOn(const Graphic* hit, const GameObject& object) {
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
    if (&t->gameObject() == &object) return true;
  return false;
}

// True while the tutorial's pointing hand shows on the button.
bool HandOn(const Button& button) {
  std::vector<UIImage*> images;
  button.gameObject().GetComponentsInChildren(images);
  return std::any_of(images.begin(), images.end(), [](const UIImage* image) {
    return image->sprite == "PointingHand" && image->gameObject().activeInHierarchy();
  });
}

// A point of a picture's rectangle on the screen: itself on a screen canvas, as the main camera
// shows it on a world one (a collector's menu). False when the screen does not show it.
bool OnScreen(Graphic& picture, vec2& point) {
  const Canvas* canvas = picture.gameObject().GetComponentInParent<Canvas>();
  if (!canvas || canvas->renderMode == RenderMode::ScreenSpace) return true;
  const Camera* camera = Camera::main();
  if (!camera) return false;
  const vec3 seen = camera->WorldToScreenPoint(canvas->CanvasToWorld(point));
  point = vec2(seen);
  return seen.z > 0 && point.x >= 0 && point.y >= 0 &&
         point.x <= static_cast<float>(Screen::width()) &&
         point.y <= static_cast<float>(Screen::height());
}

// Where a finger lands on `button`: the middle of one of its pictures that nothing lies over.
bool TapPoint(const Button& button, vec2& at) {
  for (Canvas* canvas : Canvas::InDrawOrder()) canvas->Layout();
  std::vector<Graphic*> pictures;
  button.gameObject().GetComponentsInChildren(pictures);
  for (Graphic* picture : pictures) {
    vec2 middle = picture->rect().center();
    if (!OnScreen(*picture, middle)) continue;
    if (IsOn(WidgetAt(middle), button.gameObject())) {
      at = middle;
      return true;
    }
  }
  return false;
}

bool Calls(const Button& button, const char* method) {
  return std::any_of(button.calls.begin(), button.calls.end(),
                     [&](const ButtonCall& call) { return call.method == method; });
}

// The button of an open panel to tap: the one calling `method` when one is asked for, else one
// that continues or closes it, by preference, and the one the tutorial's hand points at before
// any; none when no such button can be reached.
bool ButtonPoint(GameUIPanel& panel, const char* method, vec2& at) {
  static constexpr const char* kPreferred[] = {"Continue", "Close"};
  std::vector<Button*> buttons;
  panel.gameObject().GetComponentsInChildren(buttons);
  Button* best = nullptr;
  int bestRank = 99;
  for (Button* button : buttons) {
    if (!button->IsInteractable()) continue;
    int rank = 2;  // any other button
    if (method)
      rank = Calls(*button, method) ? 0 : 3;
    else
      for (int i = 0; i < 2; ++i)
        if (button->gameObject().name() == kPreferred[i]) rank = i;
    if (HandOn(*button)) rank = -1;
    if (rank < bestRank) {
      best = button;
      bestRank = rank;
    }
  }
  return best && bestRank < 3 && TapPoint(*best, at);
}

// A pad that can be paid now: on show, its station locked, a price left.
bool Buyable(const StationUnlocker& pad) {
  const StationUnlockManager* station = pad.stationManager.Get();
  return station && station->isLocked() && pad.gameObject().activeInHierarchy() &&
         pad.unlockPrise() > 0;
}

// Inside the pond's area for its fish (its position the middle, its scale the size), with a
// little margin: a fish that strayed far from its pond is not worth the chase.
bool InWalkArea(const FishSpawner& pond, vec3 point) {
  const GameObject* area = pond.walkArea.Get();
  if (!area) return true;
  const vec3 middle = area->transform().Position();
  const vec3 half = area->transform().LocalScale() * 0.5f + vec3(1);
  return std::abs(point.x - middle.x) <= half.x && std::abs(point.z - middle.z) <= half.z;
}

}  // namespace

const char* AutoPlayer::GoalName(Goal goal) {
  switch (goal) {
    case Goal::None:
      return "choose";
    case Goal::TapPanel:
      return "tap";
    case Goal::FollowArrow:
      return "follow the arrow to";
    case Goal::Cashier:
      return "till";
    case Goal::Deliver:
      return "deliver";
    case Goal::CollectTip:
      return "pick up";
    case Goal::CollectMoney:
      return "collect";
    case Goal::EmptyCrate:
      return "empty";
    case Goal::Catch:
      return "catch";
    case Goal::BuyStation:
      return "buy";
    case Goal::Upgrade:
    case Goal::CollectorUpgrade:
      return "upgrade";
    case Goal::Ride:
      return "ride";
    case Goal::Dismount:
      return "get off";
    case Goal::Idle:
      return "idle";
  }
  return "?";
}

std::string AutoPlayer::Plan() const {
  std::string plan = GoalName(task_.goal);
  if (!task_.what.empty()) plan += " " + task_.what;
  if (sidestepUntil_ > Time::time()) plan += " (stepping aside)";
  return plan;
}

void AutoPlayer::Start() {
  auto* input = world().Get<InputSystem>();
  if (!input) {
    Log("AUTOPLAY: the world has no input system to play through; the player stays still");
    SetEnabled(false);
    return;
  }
  finger_ = std::make_unique<VirtualFinger>(*input);
  random_ = seed * 0x9E3779B97F4A7C15ull + 1;
}

uint64_t AutoPlayer::NextRandom() {
  // xorshift64*: the same numbers with every compiler and library.
  random_ ^= random_ >> 12;
  random_ ^= random_ << 25;
  random_ ^= random_ >> 27;
  return random_ * 0x2545F4914F6CDD1Dull;
}

Inventory* AutoPlayer::Backpack() const {
  ScriptableInventory* asset = Assets::Find<ScriptableInventory>("Backpack");
  return asset ? asset->ConnectedInventory.Get() : nullptr;
}

vec3 AutoPlayer::PlayerPosition() const {
  const PlayerData* player = PlayerData::instance;
  return player && player->playerTransform ? player->playerTransform->transform().Position()
                                           : vec3(0);
}

bool AutoPlayer::AllStationsBought() const {
  // Those on show (a station open from the start has its shop switched off).
  std::vector<ChefStationManager*> stations = world().FindObjectsOfType<ChefStationManager>();
  return !stations.empty() && std::none_of(stations.begin(), stations.end(),
                                           [](auto* station) { return station->isLocked(); });
}

bool AutoPlayer::TutorialRuns() const {
  return TutorialManager::Instance && TutorialManager::Instance->Current();
}

bool AutoPlayer::CanMove() const { return PlayerData::instance && PlayerData::instance->CanMove(); }

bool AutoPlayer::Riding() const {
  const PlayerData* player = PlayerData::instance;
  const PlayerMovementManager* movement = player ? player->movementStateManager.Get() : nullptr;
  return movement && dynamic_cast<const PlayerFlamingoState*>(movement->CurrentState());
}

// The nearest boarding zone (the pier's, from the island).
FelamingoStation* AutoPlayer::OpenRide() const {
  FelamingoStation* best = nullptr;
  const vec3 at = PlayerPosition();
  for (FelamingoStation* station : world().FindObjectsOfType<FelamingoStation>()) {
    if (!station->flamingo || !station->ridingTrigger ||
        CurrentLevel::Value < station->requiedLevel)
      continue;
    if (!best || Flat(at, ZoneOf(station->ridingTrigger.Get())) <
                     Flat(at, ZoneOf(best->ridingTrigger.Get())))
      best = station;
  }
  return best;
}

// The ride's map, and the ponds it reaches from where the flamingo waits.
void AutoPlayer::BakeRideMap() {
  const FelamingoStation* station = OpenRide();
  const Flamingo_Ridable* flamingo = station ? station->flamingo.Get() : nullptr;
  if (!flamingo) return;
  rideMap_.BakeRide(world(), flamingo->walls.Get());
  seaPonds_.clear();
  const vec3 from = flamingo->transform().Position();
  for (FishSpawner* pond : world().FindObjectsOfType<FishSpawner>(true))
    if (pond->walkArea && rideMap_.Reaches(from, pond->walkArea->transform().Position()))
      seaPonds_.emplace_back(pond);
}

bool AutoPlayer::AtSea(const FishSpawner& pond) const {
  return std::any_of(seaPonds_.begin(), seaPonds_.end(),
                     [&](const Ref<FishSpawner>& p) { return p.Get() == &pond; });
}

bool AutoPlayer::IsShunned(vec3 target) const {
  for (const Shunned& s : shunned_)
    if (s.until > Time::time() && Flat(s.target, target) < 1.5f) return true;
  return false;
}

void AutoPlayer::LateUpdate() {
  if (!finger_ || !world().HasActiveScene()) return;
  if (!PlayerData::instance) return;  // the loading screen
  const bool newLevel = CurrentLevel::Value != level_;
  if (int level = CurrentLevel::Value; level != level_ || !map_.baked()) {
    level_ = level;  // a new level opens gates: the map changes
    map_.Bake(world());
    BakeRideMap();
    if (!ledger_) ledger_ = world().FindObjectOfType<Ledger>();
    upgradesAtLevel_ = ledger_ ? ledger_->Counted(kUpgradesSpent) : 0;
    path_.clear();
    finished_ = AllStationsBought();  // buying a station is what raises the level
  }
  // On the flamingo or off it: another map, and the ledger looked at after each ride.
  bool rideEnded = false;
  if (const bool riding = Riding(); riding != riding_) {
    riding_ = riding;
    path_.clear();
    rideEnded = !riding;
    if (riding) ++rides_;
  }
  std::erase_if(shunned_, [](const Shunned& s) { return s.until <= Time::time(); });
  // The arrow shows up, moves on or goes: the player looks again at what to do.
  if (GameObject* arrow = ArrowTarget(); arrowSeen_ != arrow) {
    arrowSeen_ = arrow;
    if (task_.goal != Goal::TapPanel) task_.goal = Goal::None;
  }
  WatchStrays();
  CheckLedger(newLevel || rideEnded);
  if (!acting) {
    if (Time::time() >= nextAdvice_) {
      task_ = Choose();
      nextAdvice_ = Time::time() + kAdviceInterval;
    }
  } else if (task_.goal == Goal::None || !Pursue(task_)) {
    Goal before = task_.goal;
    std::string plan = Plan();
    task_ = Choose();
    stuckCount_ = 0;
    sidestepUntil_ = -1;
    path_.clear();
    checkPosition_ = PlayerPosition();
    checkTime_ = Time::time();
    if (task_.goal != before || Plan() != plan) Trace("AUTOPLAY: " + Plan());
  }
  if (task_.goal == Goal::Idle) idleSeconds_ += Time::deltaTime();
}

void AutoPlayer::CheckLedger(bool now) {
  if (!now && Time::time() < nextLedgerCheck_) return;
  nextLedgerCheck_ = Time::time() + kLedgerInterval;
  if (!ledger_) ledger_ = world().FindObjectOfType<Ledger>();
  if (Ledger* ledger = ledger_.Get(); ledger && !ledger->CheckAndLog()) ++ledgerDisagreements_;
}

void AutoPlayer::WatchStrays() {
  if (Time::time() < nextStrayLook_) return;
  nextStrayLook_ = Time::time() + 1;
  for (FishSpawner* pond : world().FindObjectsOfType<FishSpawner>())
    for (const Ref<Catchable>& live : pond->spawnedFishs) {
      auto* fish = dynamic_cast<Fish*>(live.Get());
      if (!fish || fish->IsCatched() || !fish->gameObject().activeInHierarchy()) continue;
      const vec3 at = fish->transform().Position();
      if (InWalkArea(*pond, at) ||
          std::any_of(strays_.begin(), strays_.end(), [&](auto& s) { return s.Get() == fish; }))
        continue;
      strays_.emplace_back(fish);
      char where[64];
      std::snprintf(where, sizeof where, " at (%.1f, %.1f)", at.x, at.z);
      const Transform* named =
          pond->transform().Parent() ? pond->transform().Parent() : &pond->transform();
      Log("AUTOPLAY: a " + fish->ItemName() + " of " + named->gameObject().name() +
          " is outside its pond's area" + where);
    }
}

// ---- choosing --------------------------------------------------------------------------------

AutoPlayer::Task AutoPlayer::Choose() {
  Task task;
  task.since = Time::time();
  task.startedAt = PlayerPosition();
  if (PanelToTap(task)) return task;
  if (!CanMove()) return task;  // a panel's clip or a jump holds the player: wait
  if (Riding()) {
    // Fish at sea until the backpack is full, then to a dock.
    if (FishToCatch(task, true) || DockToLeave(task)) return task;
    task.goal = Goal::Idle;
    task.what = "nowhere to get off";
    return task;
  }
  if (ArrowToFollow(task)) return task;
  auto* queue = CashierWaitingQueue::Instance;
  auto* till = CashierManager::Instance;
  if (queue && till && queue->WaitingCount() > 0 && !IsShunned(ZoneOf(till->trigger.Get()))) {
    task.goal = Goal::Cashier;
    task.target = ZoneOf(till->trigger.Get());
    task.what = std::to_string(queue->WaitingCount()) + " waiting";
    return task;
  }
  if (StationToDeliver(task, true)) return task;
  // While the tutorial runs, it buys only what the tutorial asks for, where the arrow leads.
  if (!TutorialRuns() && StationToBuy(task)) return task;
  if (!TutorialRuns() && UpgradeToBuy(task)) return task;
  if (!TutorialRuns() && CollectorUpgradeToBuy(task)) return task;
  if (TipToPickUp(task)) return task;
  auto* pile = MoneyStackerManager::Instance;
  int bills = pile && pile->moneyStacker ? pile->moneyStacker->PiledCount() : 0;
  auto collect = [&] {
    task.goal = Goal::CollectMoney;
    task.target = ZoneOf(pile->trigger.Get());
    task.what = std::to_string(bills) + " bills";
    return !IsShunned(task.target);
  };
  if (bills >= kWorthCollecting && collect()) return task;
  if (CrateToEmpty(task)) return task;
  Task ride = task;
  const bool found = FishToCatch(task, false);
  if (RideToTake(ride, found ? &task : nullptr)) return ride;
  if (found) return task;
  if (StationToDeliver(task, false)) return task;
  if (bills > 0 && collect()) return task;
  task.goal = Goal::Idle;
  task.what = "nothing to do";
  return task;
}

bool AutoPlayer::PanelToTap(Task& task) const {
  if (Time::time() - tappedAt_ < kTapAnswer) return false;
  for (GameUIPanel* panel : world().FindObjectsOfType<GameUIPanel>()) {
    if (!panel->IsActive()) continue;
    // On the upgrade panel it buys what is worth it before it closes the panel.
    const char* buy = nullptr;
    if (auto* upgrades = panel->gameObject().GetComponentInChildren<UpgradePanelUIManager>();
        upgrades && fruitlessBuys_ < kMostFruitlessBuys && !TutorialRuns())
      buy = WantedUpgrade(*upgrades);
    if (buy) {
      // Not reachable yet (the panel still pops up): it waits rather than close the panel.
      if (!ButtonPoint(*panel, buy, task.tapAt)) continue;
      task.what = std::string(panel->gameObject().name()) + " " + buy;
    } else if (ButtonPoint(*panel, nullptr, task.tapAt)) {
      task.what = panel->gameObject().name();
    } else {
      continue;
    }
    task.goal = Goal::TapPanel;
    task.panel = panel;
    return true;
  }
  return false;
}

GameObject* AutoPlayer::ArrowTarget() const {
  if (!arrow_) arrow_ = world().FindObjectOfType<ArrowRenderer>();
  return arrow_ ? arrow_->ShownTarget() : nullptr;
}

bool AutoPlayer::ArrowToFollow(Task& task) const {
  GameObject* target = ArrowTarget();
  if (!target) return false;
  if (auto* fish = target->GetComponent<Fish>()) {
    // A fish to catch; with a full backpack the player sees to that first.
    Inventory* backpack = Backpack();
    if (!backpack || !backpack->HasSpace() || !fish->IsReadyToCatch() || fish->IsCatched())
      return false;
    task.goal = Goal::Catch;
    task.fish = fish;
    task.target = fish->transform().Position();
    task.what = fish->ItemName() + " (the arrow's)";
    return true;
  }
  task.goal = Goal::FollowArrow;
  task.target = target->transform().Position();
  task.what = target->name();
  // A place to walk into: a zone, or the pay pad before the station the arrow ends at. An
  // arrow to anything else (the kitchen's door on the way to something) says where to go only
  // with what lies beyond it, which the player's own needs take it to anyway.
  if (!target->GetComponent<SimpleTrigger>()) {
    const StationUnlocker* pad = nullptr;
    for (const StationUnlocker* candidate : world().FindObjectsOfType<StationUnlocker>())
      if (Flat(candidate->transform().Position(), task.target) < kPadNearArrow) pad = candidate;
    if (!pad) return false;
    task.target = pad->transform().Position();
    task.what = pad->name();
  }
  task.seenActivity = Activity();
  return !IsShunned(task.target);
}

uint64_t AutoPlayer::Activity() const {
  auto* pile = MoneyStackerManager::Instance;
  auto* queue = CashierWaitingQueue::Instance;
  const Inventory* backpack = Backpack();
  uint64_t mixed = 0;
  for (int64_t value :
       {int64_t{MoneyRecource::Value},
        int64_t{pile && pile->moneyStacker ? pile->moneyStacker->PiledCount() : 0},
        int64_t{queue ? queue->WaitingCount() : 0}, int64_t{backpack ? backpack->ItemsCount() : 0}})
    mixed = (mixed ^ static_cast<uint64_t>(value)) * 0x100000001B3ull;
  return mixed;
}

// The cheapest pad on show whose price the money covers (one visit buys it): a chef station's,
// or a collector's from its level on that catches a kind an open station cooks, while it costs
// no more than the next chef station and the money does not cover that one yet (bought on the
// way to it, the collector catches for the rest of the game).
bool AutoPlayer::StationToBuy(Task& task) const {
  const int next = NextStationPrice();
  const std::vector<Cook> cooks = OpenCooks(world());
  auto worth = [&](const StationUnlocker& pad) {
    const auto* collectorPad = dynamic_cast<const AutoFishCollectorUnlocker*>(&pad);
    if (!collectorPad) return dynamic_cast<const ChefStationUnlocker*>(&pad) != nullptr;
    const GameObject* working = pad.stationManager->unlockContent.Get();
    const AutoFishCollector* collector =
        working ? working->GetComponent<AutoFishCollector>() : nullptr;
    if (!collector || !collector->fishProvider ||
        CurrentLevel::Value < collectorPad->requiredLevel ||
        (next > 0 && (pad.unlockPrise() > next || MoneyRecource::Value >= next)))
      return false;
    return std::any_of(
        collector->spawningFish.begin(), collector->spawningFish.end(), [&](const Template* kind) {
          return kind && Cooked(cooks, collector->fishProvider->Describe(*kind).name);
        });
  };
  StationUnlocker* best = nullptr;
  for (StationUnlocker* pad : world().FindObjectsOfType<StationUnlocker>()) {
    if (!Buyable(*pad) || pad->unlockPrise() > MoneyRecource::Value) continue;
    if (IsShunned(pad->transform().Position()) || !worth(*pad)) continue;
    if (!best || pad->unlockPrise() < best->unlockPrise()) best = pad;
  }
  if (!best) return false;
  task.goal = Goal::BuyStation;
  task.pad = best;
  task.target = best->transform().Position();
  task.what = best->unlockerName + " for " + std::to_string(best->unlockPrise());
  return true;
}

int AutoPlayer::NextStationPrice() const {
  int next = 0;
  for (ChefStationUnlocker* pad : world().FindObjectsOfType<ChefStationUnlocker>())
    if (Buyable(*pad) && (next == 0 || pad->unlockPrise() < next)) next = pad->unlockPrise();
  return next;
}

// Upgrades (at the stand and the collectors) are worth their price while the money covers it
// and it costs little beside the next station, and what they cost since the last station stays
// within its budget; with no station left to buy, upgrades are the only spending.
bool AutoPlayer::WorthUpgrading(int cost, int next) const {
  if (cost > MoneyRecource::Value) return false;
  if (next == 0) return true;
  const Ledger* ledger = ledger_.Get();
  const int spent = ledger ? ledger->Counted(kUpgradesSpent) - upgradesAtLevel_ : 0;
  const auto price = static_cast<float>(next);
  return static_cast<float>(cost) <= kUpgradeShare * price &&
         static_cast<float>(spent + cost) <= kUpgradeBudget * price;
}

const char* AutoPlayer::WantedUpgrade(const UpgradePanelUIManager& panel) const {
  const int next = NextStationPrice();
  auto worth = [&](int cost) { return WorthUpgrading(cost, next); };
  const int backpack = panel.nextBackpackUpgradeCost(), speed = panel.nextSpeedUpgradeCost();
  if (worth(backpack) && (backpack <= speed || !worth(speed))) return "UpgradeCapacity";
  if (worth(speed)) return "UpgradeSpeed";
  return nullptr;
}

// The cheaper of a bigger crate and a quicker catch, if worth it: the catch never below a second,
// the crate no bigger than the backpack (its whole load goes into the backpack).
const char* AutoPlayer::WantedUpgrade(const AutoFishCollectorUpgrades& upgrades) const {
  const int next = NextStationPrice();
  const Inventory* backpack = Backpack();
  const bool crate = backpack && upgrades.currentCapacity() < backpack->CurrentCapacity() &&
                     WorthUpgrading(upgrades.CapacityUpgradeCost(), next);
  const bool time = upgrades.currentTime() > 1 && WorthUpgrading(upgrades.TimeUpgradeCost(), next);
  if (crate && (!time || upgrades.CapacityUpgradeCost() <= upgrades.TimeUpgradeCost()))
    return "UpgradeCapacity";
  return time ? "UpgradeTime" : nullptr;
}

// The nearest collector with an upgrade worth buying: its menu sells it.
bool AutoPlayer::CollectorUpgradeToBuy(Task& task) const {
  const vec3 at = PlayerPosition();
  AutoFishCollectorUpgrades* best = nullptr;
  const char* buy = nullptr;
  for (AutoFishCollectorUpgrades* upgrades :
       world().FindObjectsOfType<AutoFishCollectorUpgrades>()) {
    const AutoFishCollector* collector = upgrades->autoCollector.Get();
    const char* wanted = WantedUpgrade(*upgrades);
    if (!collector || !wanted || IsShunned(ZoneOf(*collector))) continue;
    if (!best || Flat(at, ZoneOf(*collector)) < Flat(at, ZoneOf(*best->autoCollector))) {
      best = upgrades;
      buy = wanted;
    }
  }
  if (!best) return false;
  task.goal = Goal::CollectorUpgrade;
  task.upgrades = best;
  task.buy = buy;
  task.target = ZoneOf(*best->autoCollector);
  task.what = std::string(std::string_view(buy) == "UpgradeCapacity" ? "the crate" : "the catch") +
              " at " + StationName(*best);
  return true;
}

// The flamingo, while the backpack has most of its room, when the fish to catch next swims at
// sea (the ride is quicker there than a swim and carries more), or when a station stands idle
// for a kind that swims only at sea.
bool AutoPlayer::RideToTake(Task& task, const Task* catchTask) const {
  const FelamingoStation* station = OpenRide();
  const Inventory* backpack = Backpack();
  if (!station || !backpack || TutorialRuns()) return false;
  if (static_cast<float>(backpack->ItemsCount()) >
      (1 - kRideRoom) * static_cast<float>(backpack->CurrentCapacity()))
    return false;
  std::string why;
  if (catchTask && catchTask->pond && AtSea(*catchTask->pond)) why = catchTask->what;
  if (why.empty()) {
    // Where each kind swims: at sea, on land.
    std::vector<std::pair<std::string, bool>> swimming;
    for (FishSpawner* pond : world().FindObjectsOfType<FishSpawner>())
      for (const Ref<Catchable>& live : pond->spawnedFishs)
        if (const auto* fish = dynamic_cast<const Fish*>(live.Get());
            fish && fish->IsReadyToCatch())
          swimming.emplace_back(fish->ItemName(), AtSea(*pond));
    auto swims = [&](const std::string& kind, bool atSea) {
      return std::any_of(swimming.begin(), swimming.end(),
                         [&](const auto& s) { return s.first == kind && s.second == atSea; });
    };
    for (const Cook& cook : OpenCooks(world()))
      if (cook.idle && backpack->GetItemAmount(*cook.kind) == 0 && swims(*cook.kind, true) &&
          !swims(*cook.kind, false))
        why = *cook.kind;
  }
  if (why.empty()) return false;
  task.goal = Goal::Ride;
  task.target = ZoneOf(station->ridingTrigger.Get());
  task.what = "the flamingo for " + why;
  return !IsShunned(task.target);
}

// The dock nearest the rider: a station's collider tagged for the flamingo.
bool AutoPlayer::DockToLeave(Task& task) const {
  const vec3 at = PlayerPosition();
  const FelamingoStation* best = nullptr;
  vec3 bestAt{0};
  for (FelamingoStation* station : world().FindObjectsOfType<FelamingoStation>()) {
    std::vector<Collider*> colliders;
    station->gameObject().GetComponentsInChildren(colliders);
    for (const Collider* collider : colliders) {
      if (!collider->gameObject().CompareTag(Tags::FlemingoStation)) continue;
      const Aabb box = collider->WorldShape().Bounds();
      const vec3 middle = (box.min + box.max) * 0.5f;
      if (!best || Flat(at, middle) < Flat(at, bestAt)) {
        best = station;
        bestAt = middle;
      }
    }
  }
  if (!best) return false;
  task.goal = Goal::Dismount;
  task.target = bestAt;
  const Transform* place = best->transform().Parent();  // "FlamingoLanding", "FarShore"
  task.what = "at " + (place ? place : &best->transform())->gameObject().name();
  return true;
}

// The stand, when an upgrade is worth buying.
bool AutoPlayer::UpgradeToBuy(Task& task) const {
  auto* panel = world().FindObjectOfType<UpgradePanelUIManager>(true);
  auto* stand = world().FindObjectOfType<UpgradeStand>();
  if (!panel || !stand || !WantedUpgrade(*panel)) return false;
  task.target = ZoneOf(stand->trigger.Get());
  if (IsShunned(task.target)) return false;
  task.goal = Goal::Upgrade;
  task.what = "at the stand";
  return true;
}

// A station of a kind the backpack holds, with room on its pile. With `onlyWhenFull`, only when
// the backpack is full or the station has nothing left to cook.
bool AutoPlayer::StationToDeliver(Task& task, bool onlyWhenFull) const {
  Inventory* backpack = Backpack();
  if (!backpack) return false;
  const vec3 at = PlayerPosition();
  const Cook* best = nullptr;
  float bestDistance = 0;
  const std::vector<Cook> cooks = OpenCooks(world());
  for (const Cook& cook : cooks) {
    int room = 0;
    if (!cook.pile->HasSpace(room) || room <= 0 || backpack->GetItemAmount(*cook.kind) <= 0)
      continue;
    if (onlyWhenFull && backpack->HasSpace() && !cook.idle) continue;
    vec3 zone = ZoneOf(cook.zone);
    if (IsShunned(zone)) continue;
    float distance = Flat(at, zone);
    if (!best || distance < bestDistance) {
      best = &cook;
      bestDistance = distance;
    }
  }
  if (!best) return false;
  task.goal = Goal::Deliver;
  task.pile = best->pile;
  task.kind = *best->kind;
  task.target = ZoneOf(best->zone);
  task.what = *best->kind + " to " + StationName(*best->station);
  return true;
}

// The nearest tip lying on the floor.
bool AutoPlayer::TipToPickUp(Task& task) const {
  const vec3 at = PlayerPosition();
  Tip* best = nullptr;
  float bestDistance = 0;
  for (Tip* tip : world().FindObjectsOfType<Tip>()) {
    if (tip->IsPicked() || !tip->collider || !tip->collider->enabled()) continue;
    const vec3 where = tip->transform().Position();
    if (IsShunned(where)) continue;
    if (!best || Flat(at, where) < bestDistance) {
      best = tip;
      bestDistance = Flat(at, where);
    }
  }
  if (!best) return false;
  task.goal = Goal::CollectTip;
  task.tip = best;
  task.target = best->transform().Position();
  task.what = "a tip";
  return true;
}

// The nearest collector whose crate is full, or holds fish and lies close, with fish of a kind
// an open station cooks (fish no station takes would only fill the backpack).
bool AutoPlayer::CrateToEmpty(Task& task) const {
  const vec3 at = PlayerPosition();
  const std::vector<Cook> cooks = OpenCooks(world());
  AutoFishCollector* best = nullptr;
  float bestDistance = 0;
  for (AutoFishCollector* collector : world().FindObjectsOfType<AutoFishCollector>()) {
    if (!CrateHoldsCooked(*collector, cooks)) continue;
    int room = 0;
    const vec3 zone = ZoneOf(*collector);
    const float distance = Flat(at, zone);
    if (collector->stackPivot->HasSpace(room) && distance > kPassingBy) continue;
    if (IsShunned(zone)) continue;
    if (!best || distance < bestDistance) {
      best = collector;
      bestDistance = distance;
    }
  }
  if (!best) return false;
  task.goal = Goal::EmptyCrate;
  task.collector = best;
  task.target = ZoneOf(*best);
  task.what = std::to_string(best->stackPivot->ItemCount()) + " fish at " + StationName(*best);
  return true;
}

// The nearest fish the player may catch of a kind an open station cooks, those a station still
// has room for first.
bool AutoPlayer::FishToCatch(Task& task, bool atSea) const {
  Inventory* backpack = Backpack();
  if (!backpack || !backpack->HasSpace()) return false;
  const std::vector<Cook> cooks = OpenCooks(world());
  // Room left at the stations of a kind less what the backpack holds; none when no open
  // station cooks it.
  auto need = [&](const std::string& kind) -> std::optional<int> {
    int room = 0;
    bool cooked = false;
    for (const Cook& cook : cooks) {
      if (*cook.kind != kind) continue;
      cooked = true;
      int space = 0;
      if (cook.pile->HasSpace(space)) room += std::max(space, 0);
    }
    if (!cooked) return std::nullopt;
    return room - backpack->GetItemAmount(kind);
  };
  const vec3 at = PlayerPosition();
  Fish* best = nullptr;
  FishSpawner* bestPond = nullptr;
  float bestScore = 0;
  for (FishSpawner* pond : world().FindObjectsOfType<FishSpawner>()) {
    if (atSea && !AtSea(*pond)) continue;
    for (const Ref<Catchable>& live : pond->spawnedFishs) {
      auto* fish = dynamic_cast<Fish*>(live.Get());
      if (!fish || !fish->IsReadyToCatch() || fish->IsCatched()) continue;
      if (!InWalkArea(*pond, fish->transform().Position())) continue;  // one that strayed
      std::optional<int> wanted = need(fish->ItemName());
      if (!wanted) continue;
      vec3 where = fish->transform().Position();
      if (IsShunned(where)) continue;
      float score = Flat(at, where) + (*wanted > 0 ? 0.f : 40.f);
      // Riding, the kinds a station stands idle for come first (the rarer ones at sea).
      if (atSea && std::any_of(cooks.begin(), cooks.end(), [&](const Cook& c) {
            return c.idle && *c.kind == fish->ItemName();
          }))
        score -= kIdlePull;
      if (!best || score < bestScore) {
        best = fish;
        bestPond = pond;
        bestScore = score;
      }
    }
  }
  if (!best) return false;
  task.goal = Goal::Catch;
  task.fish = best;
  task.pond = bestPond;
  task.target = best->transform().Position();
  task.what = best->ItemName();
  return true;
}

// ---- pursuing --------------------------------------------------------------------------------

bool AutoPlayer::Pursue(Task& task) {
  const double now = Time::time();
  const double most = task.goal == Goal::Catch ? kMostCatchSeconds : kMostSeconds;
  if (task.goal != Goal::TapPanel && now - task.since > most) {
    Trace("AUTOPLAY: giving up on " + Plan() + " (too long)");
    ++abandoned_;
    shunned_.push_back({task.target, now + kShunFor});
    Stop();
    return false;
  }
  const vec3 at = PlayerPosition();
  // A zone that acts on entering only (a station's mat, the money pile): when nothing happens
  // while the player stands in it, it steps out and comes back in.
  auto stepOutAndBack = [&] {
    if (task.reentries >= 2) return false;
    ++task.reentries;
    vec3 away = task.startedAt - task.target;
    away.y = 0;
    if (glm::length(away) < 1) away = kOpenFloor - task.target;
    task.outPoint = task.target + glm::normalize(away) * kStepOut;
    task.stepOut = true;
    return true;
  };
  if (task.stepOut) {
    if (Flat(at, task.outPoint) > kArrived) {
      WalkTo(task.outPoint);
      return true;
    }
    task.stepOut = false;
    task.arrivedAt = -1;
  }
  auto arrive = [&](float near) {
    if (Flat(at, task.target) > near) {
      WalkTo(task.target);
      return false;
    }
    Stop();
    if (task.arrivedAt < 0) task.arrivedAt = now;
    return true;
  };
  switch (task.goal) {
    case Goal::None:
      return false;
    case Goal::TapPanel:
      if (finger_->IsDown()) {
        finger_->Lift();  // a drag ends before the tap
        return true;
      }
      if (tapFrame_ == 0) {
        // A panel's clip plays after a tap; a tap during it would start it again.
        if (!task.panel || !task.panel->IsActive()) return false;
        finger_->Press(task.tapAt);
        tapFrame_ = 1;
        return true;
      }
      finger_->Lift();
      tapFrame_ = 0;
      tappedAt_ = now;
      if (task.what.find(" Upgrade") != std::string::npos) {
        // A buy tap: it counts as fruitless unless money moved since the last one.
        fruitlessBuys_ = MoneyRecource::Value == moneyAtBuy_ ? fruitlessBuys_ + 1 : 0;
        moneyAtBuy_ = MoneyRecource::Value;
      } else {
        fruitlessBuys_ = 0;
        moneyAtBuy_ = -1;
      }
      return false;
    case Goal::Cashier: {
      auto* queue = CashierWaitingQueue::Instance;
      if (!queue || queue->WaitingCount() == 0) return false;
      if (!arrive(kArrived)) return true;
      if (queue->WaitingCount() != task.seenCount) {
        task.seenCount = queue->WaitingCount();
        task.arrivedAt = now;
      }
      if (now - task.arrivedAt < kTillPatience) return true;
      shunned_.push_back({task.target, now + kShunFor});
      return false;
    }
    case Goal::FollowArrow: {
      if (!arrive(kArrived)) return true;
      if (const uint64_t seen = Activity(); seen != task.seenActivity) {
        task.seenActivity = seen;
        task.arrivedAt = now;  // something happens here: wait for it
      }
      return now - task.arrivedAt < kArrowPatience || stepOutAndBack();
    }
    case Goal::Deliver: {
      const StackPivot* pile = task.pile.Get();
      const Inventory* backpack = Backpack();
      const int held = backpack ? backpack->GetItemAmount(task.kind) : 0;
      int room = 0;
      if (!pile || held <= 0 || !pile->HasSpace(room)) return false;
      if (!arrive(kArrived)) return true;
      if (held != task.seenCount) {
        task.seenCount = held;
        task.arrivedAt = now;  // being taken
      }
      if (now - task.arrivedAt < 0.5) return true;
      return stepOutAndBack();
    }
    case Goal::CollectTip: {
      const Tip* tip = task.tip.Get();
      if (!tip || tip->IsPicked()) return false;
      task.target = tip->transform().Position();  // it may still roll
      return !arrive(kArrived) || now - task.arrivedAt < 0.3;
    }
    case Goal::CollectMoney: {
      auto* pile = MoneyStackerManager::Instance;
      int bills = pile && pile->moneyStacker ? pile->moneyStacker->PiledCount() : 0;
      if (bills == 0) return false;
      if (!arrive(kArrived)) return true;
      if (bills != task.seenCount) {
        task.seenCount = bills;
        task.arrivedAt = now;  // being collected
      }
      if (now - task.arrivedAt < 0.5) return true;
      return stepOutAndBack();
    }
    case Goal::EmptyCrate: {
      AutoFishCollector* collector = task.collector.Get();
      const int fish = collector && collector->stackPivot ? collector->stackPivot->ItemCount() : 0;
      if (fish == 0) return false;
      if (!arrive(kArrived)) return true;
      if (fish != task.seenCount) {
        task.seenCount = fish;
        task.arrivedAt = now;  // being emptied
      }
      if (now - task.arrivedAt < 0.5) return true;
      return stepOutAndBack();
    }
    case Goal::Catch: {
      Inventory* backpack = Backpack();
      if (!backpack || !backpack->HasSpace()) return false;
      Fish* fish = task.fish.Get();
      if (!fish || fish->IsCatched() || !fish->gameObject().activeInHierarchy()) {
        Task next;
        if (!FishToCatch(next, Riding())) return false;
        // Walking, the next fish at sea: the flamingo may be the way there.
        if (!Riding() && AtSea(*next.pond) && OpenRide()) return false;
        task.fish = next.fish;
        task.pond = next.pond;
        task.what = next.what;
        fish = task.fish.Get();
      }
      task.target = fish->transform().Position();
      arrive(kNearFish);
      return true;
    }
    case Goal::BuyStation: {
      // Stands on the pad with the finger lifted while the coins fly; done when the station
      // opens, or when the price stops going down (no money left).
      StationUnlocker* pad = task.pad.Get();
      const StationUnlockManager* station = pad ? pad->stationManager.Get() : nullptr;
      if (!station || !station->isLocked() || !pad->gameObject().activeInHierarchy()) return false;
      if (!arrive(kArrived)) return true;
      if (pad->unlockPrise() != task.seenPrice || pad->DropedItem > 0) {
        task.seenPrice = pad->unlockPrise();
        task.arrivedAt = now;
      }
      if (task.seenPrice == 0 || now - task.arrivedAt < kPadPatience) return true;
      return MoneyRecource::Value > 0 && stepOutAndBack();
    }
    case Goal::Upgrade: {
      // The stand opens the panel once its bar is full; the panel's taps are the next goal.
      const UpgradeStand* stand = world().FindObjectOfType<UpgradeStand>();
      Task panel;
      if (!stand || PanelToTap(panel)) return false;
      if (!arrive(kArrived)) return true;
      if (now - task.arrivedAt < stand->waitduration + kStandPatience) return true;
      return stepOutAndBack();
    }
    case Goal::CollectorUpgrade: {
      // Walks onto the deck, where the menu pops up, and taps the upgrade's button.
      AutoFishCollectorUpgrades* upgrades = task.upgrades.Get();
      if (!upgrades) return false;
      if (task.tapped == 1) {
        finger_->Lift();  // the click buys
        task.tapped = 2;
        return true;
      }
      if (task.tapped == 2) {
        if (MoneyRecource::Value >= task.seenPrice) {
          Trace("AUTOPLAY: the tap on " + Plan() + " bought nothing");
          shunned_.push_back({task.target, now + kShunFor});
        }
        return false;
      }
      const char* wanted = WantedUpgrade(*upgrades);
      if (!wanted || std::string_view(wanted) != task.buy) return false;
      if (!arrive(kArrived)) return true;
      std::vector<Button*> buttons;
      upgrades->gameObject().GetComponentsInChildren(buttons);
      for (Button* button : buttons)
        if (button->IsInteractable() && Calls(*button, task.buy) && TapPoint(*button, task.tapAt)) {
          finger_->Press(task.tapAt);
          task.seenPrice = MoneyRecource::Value;
          task.tapped = 1;
          return true;
        }
      return now - task.arrivedAt < kMenuPatience || stepOutAndBack();
    }
    case Goal::Ride: {
      // Stands on the boarding zone with the finger lifted until the flamingo comes.
      const FelamingoStation* station = OpenRide();
      if (Riding() || !station) return false;
      if (!arrive(kArrived)) return true;
      return now - task.arrivedAt < station->waitduration + kPadPatience || stepOutAndBack();
    }
    case Goal::Dismount: {
      // A lift inside the dock gets the player off; one that came before the dock counted is
      // tried again.
      if (!Riding()) return false;
      if (!CanMove()) return true;  // jumping off
      if (Flat(at, task.target) > kAtDock) {
        WalkTo(task.target);
        return true;
      }
      if (task.arrivedAt < 0) task.arrivedAt = now;
      if (finger_->IsDown()) {
        finger_->Lift();
      } else if (now - tappedAt_ > kDockTapInterval) {
        finger_->Press(Home());
        tappedAt_ = now;
      }
      return true;
    }
    case Goal::Idle:
      Stop();
      return now - task.since < 1.0;
  }
  return false;
}

// ---- walking ---------------------------------------------------------------------------------

vec2 AutoPlayer::Home() const {
  const vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  static constexpr vec2 kCandidates[] = {{0.5f, 0.35f}, {0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.3f}};
  for (vec2 share : kCandidates)
    if (!IsPointerOverWidget(share * screen)) return share * screen;
  return kCandidates[0] * screen;
}

void AutoPlayer::Replan(vec3 target) {
  const vec3 at = PlayerPosition();
  path_.clear();
  corner_ = 0;
  WalkMap& map = Map();
  if (map.HasLineOfSight(at, target) || !map.FindPath(at, target, path_)) path_ = {at, target};
  // The way ends at the target itself, also where the map rounds it to a cell.
  if (Flat(path_.back(), target) < 1.0f) path_.back() = target;
  pathTarget_ = target;
  plannedAt_ = Time::time();
}

void AutoPlayer::WalkTo(vec3 target) {
  const double now = Time::time();
  const vec3 at = PlayerPosition();
  vec3 heading;
  if (sidestepUntil_ > now) {
    heading = sidestepDirection_;
  } else {
    if (path_.empty() || Flat(target, pathTarget_) > 1.0f ||
        (Flat(target, pathTarget_) > 0.1f && now - plannedAt_ > kReplanInterval))
      Replan(target);
    while (corner_ + 1 < path_.size() && Flat(at, path_[corner_]) < kCornerReached) ++corner_;
    heading = path_[corner_] - at;
  }
  heading.y = 0;
  WatchProgress();  // also when the way ends short of the target: it cannot be reached
  if (glm::length(heading) < 0.05f) {
    Stop();
    return;
  }
  heading = glm::normalize(heading);

  if (!joystick_) joystick_ = world().FindObjectOfType<InputManager>();
  const InputManager* joystick = joystick_.Get();
  if (!joystick) return;
  if (!finger_->IsDown()) {
    finger_->Press(Home());
    checkPosition_ = at;
    checkTime_ = now;
    return;  // the joystick's centre is where the finger lands, in the next frame
  }
  const float shorter = static_cast<float>(std::min(Screen::width(), Screen::height()));
  const float radius = joystick->_dragMax * shorter;
  const vec2 centre(joystick->CenterPos());
  const vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  if (centre.x < radius || centre.y < radius || centre.x > screen.x - radius ||
      centre.y > screen.y - radius) {
    finger_->Lift();  // the centre crept to the edge: press anew
    return;
  }
  // Screen right is world +x, screen up world +z; at the full radius the joystick's centre
  // stays put.
  finger_->MoveTo(centre + vec2(heading.x, heading.z) * radius);
}

void AutoPlayer::Stop() {
  if (!finger_->IsDown()) return;
  if (!Riding()) {
    finger_->Lift();
  } else if (const InputManager* joystick = joystick_.Get()) {
    finger_->MoveTo(vec2(joystick->CenterPos()));
  }
}

void AutoPlayer::WatchProgress() {
  const double now = Time::time();
  if (!CanMove()) {
    checkTime_ = now;
    return;
  }
  if (now - checkTime_ < kProgressInterval) return;
  const vec3 at = PlayerPosition();
  float moved = Flat(at, checkPosition_);
  checkPosition_ = at;
  checkTime_ = now;
  if (sidestepUntil_ > now) return;
  if (moved >= kLeastProgress) {
    // Well on the way again: a later stop is a new one.
    if ((madeSinceRecovery_ += moved) > kWellOnTheWay) stuckCount_ = 0;
    return;
  }
  Recover();
}

// Stuck: plan again on a fresh map; then step aside a little; then give the goal up for a while.
void AutoPlayer::Recover() {
  ++recoveries_;
  ++stuckCount_;
  madeSinceRecovery_ = 0;
  const vec3 at = PlayerPosition();
  char where[64];
  std::snprintf(where, sizeof where, " at (%.1f, %.1f) for (%.1f, %.1f)", at.x, at.z,
                task_.target.x, task_.target.z);
  Trace("AUTOPLAY: stuck on " + Plan() + where + ", recovery " + std::to_string(stuckCount_));
  path_.clear();
  if (stuckCount_ == 1) {
    if (Riding())
      BakeRideMap();
    else
      map_.Bake(world());
    return;
  }
  if (stuckCount_ == 2) {
    vec3 toward = task_.target - PlayerPosition();
    toward.y = 0;
    if (glm::length(toward) < 1e-4f) toward = vec3(0, 0, 1);
    toward = glm::normalize(toward);
    float side = (NextRandom() & 1) ? 1.f : -1.f;
    sidestepDirection_ = vec3(-toward.z * side, 0, toward.x * side) - 0.5f * toward;
    sidestepUntil_ = Time::time() + kSidestep;
    return;
  }
  ++abandoned_;
  shunned_.push_back({task_.target, Time::time() + kShunFor});
  Stop();
  task_.goal = Goal::None;
}
