// A queue of fixed standing places, front first: whoever joins gets the first free place (the
// last place when all are taken, shared by the surplus); when someone leaves, everybody behind
// moves up one place. A subclass hears of every place given and every leave.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

template <class T>
class WaitingQueue : public engine::Component {
 public:
  bool HasFreeWaitingPosition() const { return waitingItems.size() < waitingPositions.size(); }
  int WaitingCount() const { return static_cast<int>(waitingItems.size()); }
  // Queued, front first.
  const std::vector<engine::Ref<T>>& WaitingItems() const { return waitingItems; }

  // Joins the queue at the back and gives the place to walk to. A queue without places gives
  // the item the spot where it stands.
  engine::vec3 GetWaitingPosition(T& item) {
    const engine::vec3 place = waitingPositions.empty()
                                   ? item.transform().Position()
                                   : GetQueuePosition(WaitingCount());
    waitingItems.emplace_back(&item);
    OnQueuePositionUpdate(item, place);
    return place;
  }

  // Leaves the queue (nothing when the item is not in it); those behind move up.
  void LeaveWaitingPosition(T& item) {
    const auto found = std::find(waitingItems.begin(), waitingItems.end(), &item);
    if (found == waitingItems.end()) return;
    const size_t from = static_cast<size_t>(found - waitingItems.begin());
    waitingItems.erase(found);
    OnCustomerLeaveWaitingPoint(item);
    for (size_t i = from; i < waitingItems.size(); ++i)
      if (T* behind = waitingItems[i].Get()) OnQueuePositionUpdate(*behind, PlaceOf(i, *behind));
  }

 protected:
  void AddQueuePosition(engine::vec3 position) { waitingPositions.push_back(position); }
  // The place at `index`, or the last place beyond it. Needs a place.
  engine::vec3 GetQueuePosition(int index) const {
    return waitingPositions[static_cast<size_t>(
        std::clamp(index, 0, static_cast<int>(waitingPositions.size()) - 1))];
  }

  // An item has been given a place (on joining, or moving up).
  virtual void OnQueuePositionUpdate(T& item, engine::vec3 newPosition) = 0;
  // An item has left the queue.
  virtual void OnCustomerLeaveWaitingPoint(T& /*item*/) {}

  std::vector<engine::vec3> waitingPositions;  // front first
  std::vector<engine::Ref<T>> waitingItems;    // front first; item i stands at place i

 private:
  engine::vec3 PlaceOf(size_t index, T& item) const {
    return waitingPositions.empty() ? item.transform().Position()
                                    : GetQueuePosition(static_cast<int>(index));
  }
};
