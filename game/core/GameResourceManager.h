// The scene's keeper of the game resources (one per scene). Its creation step gathers the
// resource assets that its fields hold, binds them and loads their stored values without telling
// any listener; its destruction drops every listener they have. The assets and their values in
// memory outlive the scene, and the next scene's manager loads them again.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "game/core/GameResource.h"

class Cash;
class CurrentLevel;
class LevelNumber;
class MoneyRecource;

class GameResourceManager : public engine::Component {
 public:
  // The live manager: set on creation, cleared on destruction.
  static inline GameResourceManager* Instance = nullptr;

  Cash* cash = nullptr;
  LevelNumber* levelNumber = nullptr;
  CurrentLevel* levelResource = nullptr;
  MoneyRecource* moneyRecource = nullptr;

  void Fields(engine::FieldVisitor& v);

  // The live manager's first resource whose exact class is `type`; none without one.
  static GameResource<>* FindEventByType(const std::type_info& type);
  template <class T>
  static T* FindEventByType() {
    return static_cast<T*>(FindEventByType(typeid(T)));
  }

  // The live manager's asset in `field`, for the static accessors of the resources. Live says
  // once in the log (until a manager wakes) when there is none; Held stays quiet, for removing
  // listeners, which the manager's destruction has dropped already.
  template <auto field>
  static auto* Live() {
    auto* resource = Held<field>();
    if (!resource) ReportMissing(typeid(std::remove_pointer_t<decltype(resource)>));
    return resource;
  }
  template <auto field>
  static auto* Held() {
    return Instance ? Instance->*field : nullptr;
  }
  static void ReportMissing(const std::type_info& resource);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<GameResource<>*> dataSources;  // in initialisation order
  static inline bool reported_ = false;
};
