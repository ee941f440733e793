/*
 * Keeps the queue's list in step with its stored text. Awake collects the standing places before
 * Start loads, because Restore needs them. Joins, move-ups and leaves arrive through the two
 * overridden hooks, which save the whole list and switch the zone's particles. Load rebuilds
 * customers by adding to the list directly, without those hooks, so the stored text is not
 * rewritten while the list is half restored.
 */
#include "game/customers/CashierWaitingQueue.h"

#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/prefs/Prefs.h"
#include "game/core/StoreKeys.h"
#include "game/customers/CustomerState_EatFood.h"
#include "game/customers/CustomerState_WaitForPayment.h"
#include "game/customers/CustomersData.h"

using namespace engine;

void CashierWaitingQueue::Fields(FieldVisitor& v) {
  v.Field("fishesAndFoods", fishesAndFoods);
  v.Field("collectZoneParticle", collectZoneParticle);
  v.Field("standPointsList", standPointsList);
  v.Field("customers", customers);
  v.Field("exitPoint", exitPoint);
}

void CashierWaitingQueue::Awake() {
  Instance = this;
  for (const Ref<GameObject>& point : standPointsList)
    if (point) AddQueuePosition(point->transform().Position());
  if (waitingPositions.empty())
    Log(name() + ": the cashier queue has no standing places; customers wait where they stand");
}

void CashierWaitingQueue::Start() {
  if (Prefs::HasKey(StoreKeys::CustomerSpawner)) Load();
}

void CashierWaitingQueue::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CashierWaitingQueue::OnQueuePositionUpdate(CustomerStateManager& customer, vec3 newPosition) {
  if (customer.agent) customer.agent->SetDestination(newPosition);
  Save();
  if (WaitingCount() > 0) ShowZone(true);
}

void CashierWaitingQueue::OnCustomerLeaveWaitingPoint(CustomerStateManager&) {
  Save();
  if (WaitingCount() == 0) ShowZone(false);
}

void CashierWaitingQueue::ShowZone(bool shown) {
  if (!collectZoneParticle) return;
  // Called at every join and move-up, so an effect that already emits is left running rather than
  // started again.
  if (shown && !collectZoneParticle->isEmitting()) collectZoneParticle->Play();
  if (!shown) collectZoneParticle->Stop();
}

void CashierWaitingQueue::Save() {
  CustomersData data;
  for (const Ref<CustomerStateManager>& queued : waitingItems) {
    const CustomerStateManager* customer = queued.Get();
    // Customers that no longer exist are skipped, and only the order is stored: with the second of
    // three gone, the third is saved second and comes back at place 1, counted from 0.
    if (!customer) continue;
    const Foods* food = customer->food.Get();
    // A customer without a dish is stored with HasFood false and an empty name, which Restore
    // takes as empty hands.
    data.customerData.push_back(
        {food != nullptr, food ? food->foodName : std::string(), customer->billAmount});
  }
  Prefs::SetString(StoreKeys::CustomerSpawner, ToJson(data));
}

void CashierWaitingQueue::Load() {
  const PrefValue* stored = Prefs::Get(StoreKeys::CustomerSpawner);
  if (!stored) return;
  const std::string* text = std::get_if<std::string>(stored);
  std::string why = "a number, not a text";
  const std::optional<CustomersData> saved = text ? ReadCustomersData(*text, why) : std::nullopt;
  if (!saved) {
    const std::string aside = StoreKeys::Unreadable(StoreKeys::CustomerSpawner);
    // The copy must be made now, since the next join or leave saves over the original key.
    Prefs::CopyKey(StoreKeys::CustomerSpawner, aside);
    Log(name() + ": the cashier queue stored under \"" + std::string(StoreKeys::CustomerSpawner) +
        "\" cannot be read (" + why + "); nobody is restored, and it is kept under \"" + aside +
        "\"");
    return;
  }
  if (customers.empty() || !customers.front()) {
    // An empty saved queue needs no template, so only a queue with customers in it is worth a log
    // line.
    if (!saved->customerData.empty())
      Log(name() + ": the cashier queue has no customer template; nobody is restored");
    return;
  }
  int place = 0;
  for (const CustomerData& customer : saved->customerData) Restore(customer, place++);
  if (WaitingCount() > 0) ShowZone(true);
}

void CashierWaitingQueue::Restore(const CustomerData& saved, int place) {
  const vec3 here = transform().Position();
  GameObject& copy = Instantiate(*customers.front(), here, quat(1, 0, 0, 0));
  CustomerStateManager* customer = copy.GetComponent<CustomerStateManager>();
  if (!customer || !customer->customerState_WaitForPayment) {
    Log(name() + ": the customer template \"" + customers.front()->name +
        "\" has no CustomerStateManager with a waiting state; a saved customer is left out");
    Destroy(copy);
    return;
  }
  // Has to happen before the copy's first frame: the machine's Start enters initialState, so the
  // customer begins by waiting for payment instead of in the template's own first state.
  customer->SetInitialState(*customer->customerState_WaitForPayment);
  waitingItems.emplace_back(customer);
  const vec3 standing = waitingPositions.empty() ? here : GetQueuePosition(place);
  copy.transform().SetPosition(standing);
  // The destination is the spot it already stands on, so the agent has nowhere to walk.
  if (customer->agent) customer->agent->SetDestination(standing);
  customer->exittransform = exitPoint;
  customer->billAmount = saved.BillAmount;
  // Place, exit and bill are set by now, so a customer whose dish is absent or unknown can still
  // pay and leave.
  if (!saved.HasFood) return;
  const Template* dish = fishesAndFoods ? fishesAndFoods->GetFood(saved.FoodType) : nullptr;
  if (!dish) {
    Log(name() + ": a saved customer carries \"" + saved.FoodType +
        "\", which the catalogue does not know; it stands in the queue without it");
    return;
  }
  GameObject& food = Instantiate(*dish, here, quat(1, 0, 0, 0));
  customer->food = food.GetComponent<Foods>();
  if (customer->anim) customer->anim->SetTrigger("IsHolding");
  if (CustomerState_EatFood* eating = customer->customerState_EatFood.Get())
    eating->PickFood(food.transform());
}
