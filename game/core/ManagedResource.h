// The resources that the live GameResourceManager holds in one of its fields, reached through
// static accessors as game code uses them: `Value` reads and writes the asset in that field
// (`MoneyRecource::Value += price`), and the observed ones add RegisterChangeEvent /
// UnRegisterChangeEvent for their listeners. `Self` is the resource class itself.
#pragma once

#include <utility>

#include "game/core/GameResource.h"
#include "game/core/GameResourceManager.h"
#include "game/core/RegisterOn.h"
#include "game/core/ResourceValue.h"
#include "game/core/StoredIntResource.h"

template <class Self, auto field>
class ManagedResource : public StoredIntResource<GameResource<int>> {
 public:
  // The live manager's asset in `field`; none, said once in the log, without a manager.
  static Self* Live() { return GameResourceManager::Live<field>(); }
  static constexpr ResourceValue<int, &ManagedResource::Live> Value{};
};

template <class Self, auto field>
class ObservedResource : public ManagedResource<Self, field> {
 public:
  template <class... H>
  static auto RegisterChangeEvent(H&&... handler) {
    return RegisterOn(ObservedResource::Live(), std::forward<H>(handler)...);
  }
  // Quiet without a manager: the manager's destruction has dropped every listener already.
  template <class... H>
  static void UnRegisterChangeEvent(H&&... handler) {
    UnRegisterOn(GameResourceManager::Held<field>(), std::forward<H>(handler)...);
  }
};
